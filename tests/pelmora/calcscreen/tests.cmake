#The calculator screens read the shipped pictures(icons, arrows) from the build tree.
add_dependencies(${PELMORA_TEST_TARGET} pelmora_assets)
