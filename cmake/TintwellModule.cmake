# tintwell_module(NAME name DIR dir [EXCLUDE regex...] [DEPS targets...]
#                 [TEST_DEPS targets...] [THREAD_TESTS files...] [SERIAL_TESTS files...])
#
# One static library per layer: every .cpp below DIR except *_test.cpp (and any
# path matching an EXCLUDE regex) goes into the library; every *_test.cpp goes
# into the test binary NAME_tests, whose cases CTest lists one by one. New files
# are picked up without touching CMake.
#
# DEPS are the layers (and libraries) this one may use, every layer it
# includes: what a dependency uses in turn does not count. The layering check
# (cmake/CheckLayers.cmake) fails when a file includes a header of any other
# layer. A layer's folder must exist.
#
# Test files named in THREAD_TESTS (file names, relative to DIR) start threads:
# they go into NAME_thread_tests, labelled "threads", which the ThreadSanitizer
# run of `make test` builds and runs too. SERIAL_TESTS depend on timing (they
# kill a process at a moment): NAME_serial_tests, labelled "timing", run alone.
function(tintwell_module)
    cmake_parse_arguments(M "" "NAME;DIR" "EXCLUDE;DEPS;TEST_DEPS;THREAD_TESTS;SERIAL_TESTS"
                          ${ARGN})
    if(NOT IS_DIRECTORY ${M_DIR})
        message(FATAL_ERROR "Layer ${M_NAME}: folder ${M_DIR} does not exist")
    endif()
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
    tintwell_layer(NAME ${M_NAME} DIR ${M_DIR} DEPS ${M_DEPS})

    if(test_sources AND TINTWELL_BUILD_TESTS)
        tintwell_tests(NAME ${M_NAME} DIR ${M_DIR} SOURCES ${test_sources}
                       LIBS ${M_NAME} testsupport ${M_TEST_DEPS} GTest::gmock
                       THREAD_TESTS ${M_THREAD_TESTS} SERIAL_TESTS ${M_SERIAL_TESTS}
                       ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
    endif()
endfunction()

# tintwell_layer(NAME name [DIR dir] [DEPS targets...]): records what the
# layering check knows of a layer. Without DIR the layer only gathers others
# (like `engine`, every engine layer but the platform).
function(tintwell_layer)
    cmake_parse_arguments(L "" "NAME;DIR" "DEPS" ${ARGN})
    set(dir "")
    if(L_DIR)
        file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${L_DIR})
    endif()
    string(REPLACE ";" "," deps "${L_DEPS}")
    set_property(GLOBAL APPEND PROPERTY TINTWELL_LAYERS "${L_NAME}|${dir}|${deps}")
endfunction()

# tintwell_tests(NAME name DIR dir SOURCES files... LIBS targets... [COST cost]
#                [THREAD_TESTS files...] [SERIAL_TESTS files...] [ENVIRONMENT vars])
# The test binaries of one folder, split into plain, "threads" and "timing" groups.
# COST (CTest's estimate of a test's seconds) makes a parallel run start these
# tests before cheaper ones, so that a long one does not start last and run alone.
function(tintwell_tests)
    cmake_parse_arguments(T "" "NAME;DIR;COST" "SOURCES;LIBS;THREAD_TESTS;SERIAL_TESTS;ENVIRONMENT"
                          ${ARGN})
    set(plain ${T_SOURCES})
    foreach(group THREAD SERIAL)
        set(${group}_sources "")
        foreach(file ${T_${group}_TESTS})
            set(path ${T_DIR}/${file})
            if(NOT path IN_LIST T_SOURCES)
                message(FATAL_ERROR "${T_NAME}: ${file} is not a test of ${T_DIR}")
            endif()
            list(REMOVE_ITEM plain ${path})
            list(APPEND ${group}_sources ${path})
        endforeach()
    endforeach()

    set(env "${T_ENVIRONMENT}")
    if(TINTWELL_TSAN)
        # A report is a failure; second_deadlock_stack helps reading one.
        list(APPEND env "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
    endif()
    foreach(group "" THREAD SERIAL)
        if(group STREQUAL "")
            set(sources ${plain})
            set(target ${T_NAME}_tests)
            set(properties "")
        elseif(group STREQUAL "THREAD")
            set(sources ${THREAD_sources})
            set(target ${T_NAME}_thread_tests)
            set(properties LABELS threads)
        else()
            set(sources ${SERIAL_sources})
            set(target ${T_NAME}_serial_tests)
            set(properties LABELS timing RUN_SERIAL TRUE)
        endif()
        if(T_COST)
            list(APPEND properties COST ${T_COST})
        endif()
        if(NOT sources)
            continue()
        endif()
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
        # One folder for every test binary, one level below the build tree, so
        # that each finds the app's pictures as the app does (../content).
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                              ${CMAKE_BINARY_DIR}/test-bin)
        if(env)
            # Through `cmake -E env`: a test property cannot hold a list of variables.
            set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
                                  "${CMAKE_COMMAND};-E;env;${env}")
        endif()
        if(properties)
            gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
        else()
            gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
        endif()
        if(group STREQUAL "THREAD")
            add_dependencies(thread_tests ${target})
        endif()
    endforeach()
endfunction()
