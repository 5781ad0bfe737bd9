# Catalogue and recipe tests read the shipped content database and draw the shipped pictures.
target_link_libraries(${PELMORA_TEST_TARGET} PRIVATE SQLite::SQLite3)
add_dependencies(${PELMORA_TEST_TARGET} pelmora_content_db pelmora_assets)
