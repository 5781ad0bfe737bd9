# Shared compile settings and the small helpers that turn a source folder into a target.

add_library(pelmora_settings INTERFACE)
target_compile_features(pelmora_settings INTERFACE cxx_std_20)
target_compile_options(pelmora_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                  -Wold-style-cast -Wcast-align -Woverloaded-virtual)
# GCC 12 reports std::variant members as maybe-uninitialised after inlining (a known false alarm).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(pelmora_settings INTERFACE -Wno-maybe-uninitialized)
endif()
if(PELMORA_WERROR)
    target_compile_options(pelmora_settings INTERFACE -Werror)
endif()

# Qt-side settings: no implicit casts between char strings and QString (nor from QByteArray or to
# QUrl), so every text's encoding is chosen on purpose, and no narrowing in connect().
add_library(pelmora_qt_settings INTERFACE)
target_link_libraries(pelmora_qt_settings INTERFACE pelmora_settings)
target_compile_definitions(pelmora_qt_settings INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                          QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
                                                          QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH
                                                          QT_NO_KEYWORDS)

# pelmora_sources(<var> <dir> [EXCLUDE <file>...]): every .cpp under <dir>, recursively.
function(pelmora_sources out dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "${ex}$")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# pelmora_library(<name> <dir> LIBS <deps...> [EXCLUDE <regex>...]): a static library of the folder,
# or an interface target while the folder has no sources yet.
function(pelmora_library name dir)
    cmake_parse_arguments(ARG "QT" "" "LIBS;EXCLUDE" ${ARGN})
    pelmora_sources(srcs "${dir}" EXCLUDE ${ARG_EXCLUDE})
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS "${dir}/*.h")
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER hdrs EXCLUDE REGEX "${ex}$")
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs} ${hdrs})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        if(ARG_QT)
            target_link_libraries(${name} PRIVATE pelmora_qt_settings)
            set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
        else()
            target_link_libraries(${name} PRIVATE pelmora_settings)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    endif()
endfunction()
