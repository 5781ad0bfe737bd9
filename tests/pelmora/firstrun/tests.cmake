# The first-run screens draw the shipped pictures from the build tree's assets/.
add_dependencies(${PELMORA_TEST_TARGET} pelmora_assets)
