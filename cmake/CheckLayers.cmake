# Build checks of the layers, run as a script:
#   -DSRC_DIR=<src> -DQT_WIDGETS_DIR=<QtWidgets include dir> -P CheckLayers.cmake
# 1. src/platform includes no application header ("pelmora/..."), and the other way round neither
#    src/pelmora nor a public header of the platform (one at the top of src/platform) includes
#    src/platform/private: the application sees only the platform's public pieces (tests may).
# 3. A section's folder under src/pelmora/views includes no other section's folder, apart from the
#    questionnaire pieces of kvs that eat shares (listed below).
# 2. Logic headers (src/pelmora/model and the headers at the top of src/pelmora/views, apart from the
#    shell and screen bases listed below) include no widget header: neither a Qt Widgets header nor
#    one of ours that includes one, however indirectly.
# 4. src/pelmora/model includes nothing from src/pelmora/views: the logic sits below the screens.
# 5. The sections' names (src/pelmora/model/SectionNames) reach no header of src/pelmora/views, however
#    indirectly: the menu, the screens, the exports and the mails read them.

cmake_policy(SET CMP0057 NEW)

set(problems "")

# Adds a problem for every file of the list named `files` with an include of a path that starts
# with `prefix` ("pelmora/views/" ...).
function(forbid_includes files prefix reason)
    foreach(f IN LISTS ${files})
        file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${prefix}")
        if(lines)
            list(APPEND problems "${f} (${reason}): ${lines}")
        endif()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# 1
file(GLOB_RECURSE platform_files "${SRC_DIR}/platform/*.h" "${SRC_DIR}/platform/*.cpp")
forbid_includes(platform_files "pelmora/" "the platform layer knows no application header")
file(GLOB_RECURSE app_files "${SRC_DIR}/pelmora/*.h" "${SRC_DIR}/pelmora/*.cpp")
file(GLOB platform_public_headers "${SRC_DIR}/platform/*.h")
list(APPEND app_files ${platform_public_headers})
forbid_includes(app_files "platform/private/" "the platform's private pieces are its own")

# 2: every Qt Widgets header name, then our headers that reach one.
file(GLOB qt_widget_headers RELATIVE "${QT_WIDGETS_DIR}" "${QT_WIDGETS_DIR}/Q*")
list(FILTER qt_widget_headers EXCLUDE REGEX "\\.h$")
set(qt_names "")
foreach(h IN LISTS qt_widget_headers)
    set(qt_names "${qt_names};${h}")
endforeach()

file(GLOB_RECURSE our_headers RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h")
set(widget_headers "")
set(includes_of "")
foreach(h IN LISTS our_headers)
    file(STRINGS "${SRC_DIR}/${h}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(ours "")
    set(is_widget FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*<(QtWidgets/)?([A-Za-z]+)>")
            if("${CMAKE_MATCH_2}" IN_LIST qt_names OR CMAKE_MATCH_1)
                set(is_widget TRUE)
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            list(APPEND ours "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(is_widget)
        list(APPEND widget_headers "${h}")
    endif()
    string(MAKE_C_IDENTIFIER "${h}" key)
    set(inc_${key} "${ours}")
endforeach()

# Headers that include a widget header are widget headers too, until nothing changes.
set(changed TRUE)
while(changed)
    set(changed FALSE)
    foreach(h IN LISTS our_headers)
        if("${h}" IN_LIST widget_headers)
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "${h}" key)
        foreach(i IN LISTS inc_${key})
            if("${i}" IN_LIST widget_headers)
                list(APPEND widget_headers "${h}")
                set(changed TRUE)
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

# The shell and the screen bases stand at the top of views/ with the logic classes.
set(widget_classes_in_views MainButton MainNavi PropertiesList SkinnedScreen SectionScreen Welcome OptIn)
file(GLOB_RECURSE logic_headers RELATIVE "${SRC_DIR}" "${SRC_DIR}/pelmora/model/*.h")
file(GLOB view_headers RELATIVE "${SRC_DIR}" "${SRC_DIR}/pelmora/views/*.h")
foreach(h IN LISTS view_headers)
    get_filename_component(stem "${h}" NAME_WE)
    if(NOT stem IN_LIST widget_classes_in_views)
        list(APPEND logic_headers "${h}")
    endif()
endforeach()
foreach(h IN LISTS logic_headers)
    if("${h}" IN_LIST widget_headers)
        list(APPEND problems "src/${h} (a logic header must not reach Qt Widgets, keep the widget part into views/<section>/)")
    endif()
endforeach()

# 3
set(sections calc kvs eat products recipes info welcome optin firstEntry)
# The questionnaire's screen and layout bases, its placing and its renderers serve KVS and EAT-10.
set(kvs_shared_with_eat QuestionnaireScreen.h QuestionnaireSkin.h QuestionnairePlacing.h QuizGroup.h
    QuizItemRenderer.h EvaluationListItemRenderer.h)
foreach(section IN LISTS sections)
    file(GLOB_RECURSE section_files "${SRC_DIR}/pelmora/views/${section}/*.h" "${SRC_DIR}/pelmora/views/${section}/*.cpp")
    foreach(f IN LISTS section_files)
        file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"pelmora/views/[A-Za-z]+/")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "pelmora/views/([A-Za-z]+)/" found "${line}")
            set(other "${CMAKE_MATCH_1}")
            if(other STREQUAL section OR NOT other IN_LIST sections)
                continue()
            endif()
            if(section STREQUAL "eat" AND other STREQUAL "kvs")
                string(REGEX MATCH "pelmora/views/kvs/([A-Za-z]+\\.h)" shared "${line}")
                if(CMAKE_MATCH_1 IN_LIST kvs_shared_with_eat)
                    continue()
                endif()
            endif()
            list(APPEND problems "${f} (the ${section} section uses no other section's folder): ${line}")
        endforeach()
    endforeach()
endforeach()

# 4
file(GLOB_RECURSE model_files "${SRC_DIR}/pelmora/model/*.h" "${SRC_DIR}/pelmora/model/*.cpp")
forbid_includes(model_files "pelmora/views/" "the logic includes no screen header")

# 5: follow our includes from the table's header and source, each header once.
file(STRINGS "${SRC_DIR}/pelmora/model/SectionNames.cpp" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
set(pending "pelmora/model/SectionNames.h")
foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        list(APPEND pending "${CMAKE_MATCH_1}")
    endif()
endforeach()
set(reached "")
while(pending)
    list(POP_FRONT pending h)
    if("${h}" IN_LIST reached)
        continue()
    endif()
    list(APPEND reached "${h}")
    if(h MATCHES "^pelmora/views/")
        list(APPEND problems "src/pelmora/model/SectionNames (the sections' names reach no screen header): ${h}")
    else()
        string(MAKE_C_IDENTIFIER "${h}" key)
        list(APPEND pending ${inc_${key}})
    endif()
endwhile()

if(problems)
    string(REPLACE ";" "\n  " problems "${problems}")
    message(FATAL_ERROR "Layer check failed:\n  ${problems}")
endif()
