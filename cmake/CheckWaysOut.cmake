# cmake -DSOURCE_DIR=dir -DFOLDERS=a;b -DOPENER=file -DPASS_TYPE=file -DGATE=file -P CheckWaysOut.cmake
#
# Every way out of the app waits for a grown-up: the openers take the pass
# that only the parental gate makes, so a call without one does not compile.
# This walks the app's code (test files aside) for what the compiler cannot
# see: a program started anywhere but in OPENER (whose openers take the pass),
# a pass made anywhere but in GATE, and the tests' pass used outside tests.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)

set(spawn_pattern "(posix_spawn|[^A-Za-z_]exec[lv]p?e?[ \t]*\\(|popen[ \t]*\\(|[^A-Za-z_.>]system[ \t]*\\(|[^A-Za-z_]fork[ \t]*\\(|xdg-open|SpawnDetached|SDL_OpenURL)")
set(mint_pattern "GrownUpPass([ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[;({]|[ \t]*\\{|[ \t]*\\([ \t]*\\))")
set(test_pass_pattern "GrownUpPassForTests")

tintwell_source_files(files ${SOURCE_DIR} ${FOLDERS})

set(problems 0)
function(report file what line)
    string(STRIP "${line}" line)
    message("${file}: ${what}: ${line}")
    math(EXPR count "${problems} + 1")
    set(problems ${count} PARENT_SCOPE)
endfunction()

foreach(file ${files})
    if(file MATCHES "_test\\.(cpp|h)$" OR file STREQUAL PASS_TYPE)
        continue()
    endif()
    # The OPENER's header declares what it defines.
    string(REGEX REPLACE "\\.cpp$" ".h" opener_header "${OPENER}")
    if(NOT file STREQUAL OPENER AND NOT file STREQUAL opener_header)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${spawn_pattern}")
        foreach(line ${lines})
            report(${file} "starts a program outside ${OPENER}" "${line}")
        endforeach()
    endif()
    if(NOT file STREQUAL GATE)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${mint_pattern}")
        foreach(line ${lines})
            report(${file} "makes a grown-up's pass outside ${GATE}" "${line}")
        endforeach()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${test_pass_pattern}")
    foreach(line ${lines})
        report(${file} "uses the tests' pass" "${line}")
    endforeach()
endforeach()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} way(s) out without the gate")
endif()
list(LENGTH files count)
message("Every way out waits for the gate (${count} files)")
