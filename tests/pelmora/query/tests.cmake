# Query tests run the SQL texts on bare SQLite connections; the content database builder is
# compiled in to test its error reporting, and the shipped database must be built first.
target_link_libraries(${PELMORA_TEST_TARGET} PRIVATE SQLite::SQLite3)
target_sources(${PELMORA_TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools/contentdb/ContentDbBuilder.cpp)
target_include_directories(${PELMORA_TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
add_dependencies(${PELMORA_TEST_TARGET} pelmora_content_db pelmora_assets)
