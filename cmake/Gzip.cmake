# cmake -DFROM=file -DTO=file.gz -P Gzip.cmake: the highest compression, no name or time stamp in
# the header (gzip -9n), as Debian's documents and manual pages are compressed.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${FROM} OUTPUT_FILE ${TO} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    file(REMOVE ${TO})
    message(FATAL_ERROR "gzip failed on ${FROM}")
endif()
