# tintwell_module(NAME name DIR dir [EXCLUDE regex...] [DEPS targets...])
#
# One static library per layer: every .cpp below DIR except *_test.cpp (and any
# path matching an EXCLUDE regex) goes into the library; every *_test.cpp goes
# into one test binary NAME_tests, whose cases CTest lists one by one. New files
# are picked up without touching CMake.
function(tintwell_module)
    cmake_parse_arguments(M "" "NAME;DIR" "EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    set(lib_sources "")
    set(test_sources "")
    foreach(src ${sources})
        set(skip FALSE)
        foreach(pattern ${M_EXCLUDE})
            if(src MATCHES "${pattern}")
                set(skip TRUE)
            endif()
        endforeach()
        if(skip)
            continue()
        endif()
        if(src MATCHES "_test\\.cpp$")
            list(APPEND test_sources ${src})
        else()
            list(APPEND lib_sources ${src})
        endif()
    endforeach()

    if(lib_sources)
        add_library(${M_NAME} STATIC ${lib_sources})
        target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
    else()
        add_library(${M_NAME} INTERFACE)
        target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY TINTWELL_MODULES ${M_NAME})

    if(test_sources)
        add_executable(${M_NAME}_tests ${test_sources})
        target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} testsupport ${M_TEST_DEPS}
                              GTest::gtest GTest::gmock GTest::gtest_main)
        gtest_discover_tests(${M_NAME}_tests DISCOVERY_MODE PRE_TEST
                             PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    endif()
endfunction()
