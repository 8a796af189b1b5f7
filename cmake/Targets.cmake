include(GoogleTest)

# Gives `target` every .cpp file in and below `folder`, compiled with the precompiled header `pch`.
function(plinth_sources target folder pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src> $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_compile_options(${target} PRIVATE -include-pch ${PROJECT_BINARY_DIR}/${pch}.pch)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${pch}.pch)
    add_dependencies(${target} ${pch})
endfunction()

# plinth_library(name folder dependencies...)
function(plinth_library name folder)
    add_library(${name} STATIC)
    plinth_sources(${name} ${folder} common_pch)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# plinth_program(name folder dependencies...)
function(plinth_program name folder)
    add_executable(${name})
    plinth_sources(${name} ${folder} common_pch)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# plinth_tests(folder dependencies...) makes the program `folder`_tests.
function(plinth_tests folder)
    add_executable(${folder}_tests)
    plinth_sources(${folder}_tests ${folder} test_pch)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} test_support GTest::gmock_main)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
