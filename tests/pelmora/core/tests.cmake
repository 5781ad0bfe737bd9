# The end-to-end test starts the real executable, which needs its shipped assets.
add_dependencies(${PELMORA_TEST_TARGET} pelmora pelmora_assets)
