# The calculator screens read the shipped pictures (icons, arrows) from the build tree, and one
# road runs on the shipped content database.
add_dependencies(${PELMORA_TEST_TARGET} pelmora_assets pelmora_content_db)
