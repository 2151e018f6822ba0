# The fuzz targets, one home for both builds: libFuzzer's (tests/fuzz) and the replay over the
# seed corpus that every other build runs as a test (tests).
set(tamvero_fuzz_targets line_reader utf8_to_latin1 conversion_run settings xml_reader
    pls_reader asx_name_fold asx_references)

# Adds `executable` for the fuzz target `name`: its source, what it reads and links. The caller
# adds the driver: libFuzzer's, or the replay's main.
function(tamvero_add_fuzz_target name executable)
    set(folder ${PROJECT_SOURCE_DIR}/tests/fuzz)
    if(name MATCHES "^(xml|pls)_reader$")
        # One source for both readers' targets.
        add_executable(${executable} ${folder}/playlist_reader_fuzzer.cpp ${ARGN})
        if(name STREQUAL "xml_reader")
            target_compile_definitions(${executable} PRIVATE TAMVERO_FUZZ_XML)
        endif()
    else()
        add_executable(${executable} ${folder}/${name}_fuzzer.cpp ${ARGN})
    endif()
    target_include_directories(${executable} PRIVATE ${folder} ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${executable} PRIVATE tamvero_convert tamvero_settings tamvero_options
        EXPAT::EXPAT)
    if(name STREQUAL "conversion_run")
        # The run's documents are read back by a real XML parser.
        target_sources(${executable} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/wpl_document.cpp)
    endif()
endfunction()
