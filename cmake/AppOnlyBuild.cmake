# cmake -DSOURCE_DIR=dir -DTREE=dir -DJOBS=n [-DCXX=compiler -DCC=compiler] -P AppOnlyBuild.cmake
#
# Builds the app as a user or a packager does: a release tree with
# TINTWELL_BUILD_TESTS=OFF, without -Werror, and with GoogleTest, Google
# Benchmark, OpenSSL and Python made unfindable. The configure step is traced
# to show that it asks for none of the test tools either (clang-format,
# appstreamcli, desktop-file-validate, lintian). Then `cpack -G DEB` makes the package
# that DebCheck.cmake unpacks.
cmake_minimum_required(VERSION 3.25)

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
    endif()
endfunction()

set(test_packages GTest GMock benchmark OpenSSL Python3)
set(disabled "")
foreach(package ${test_packages})
    list(APPEND disabled -DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON)
endforeach()
set(compilers "")
if(CXX)
    list(APPEND compilers -DCMAKE_CXX_COMPILER=${CXX})
endif()
if(CC)
    list(APPEND compilers -DCMAKE_C_COMPILER=${CC})
endif()

file(MAKE_DIRECTORY ${TREE})
set(trace ${TREE}/configure-trace.txt)
run("Configuring the app-only tree"
    ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${TREE} -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DTINTWELL_BUILD_TESTS=OFF -DTINTWELL_WERROR=OFF ${compilers} ${disabled}
    --trace-expand --trace-redirect=${trace})

file(STRINGS ${trace} asked REGEX "find_(package|program)\\(")
set(tools clang-format appstreamcli desktop-file-validate lintian)
list(JOIN test_packages "|" package_names)
list(JOIN tools "|" tool_names)
foreach(line ${asked})
    if(line MATCHES "find_package\\((${package_names})[ )]"
       OR line MATCHES "find_program\\([^)]*(${tool_names})")
        message(FATAL_ERROR "An app-only configure still asks for a test tool:\n${line}")
    endif()
endforeach()

run("Building the app-only tree" ${CMAKE_COMMAND} --build ${TREE} -j ${JOBS})

file(GLOB old ${TREE}/tintwell-paint_*.deb)
if(old)
    file(REMOVE ${old})
endif()
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
run("cpack" ${cmake_bin}/cpack -G DEB --config ${TREE}/CPackConfig.cmake -B ${TREE})
file(GLOB made RELATIVE ${TREE} ${TREE}/tintwell-paint_*.deb)
message("Built ${made} without the test tools")
