# The checks over the source tree itself, run as tests.

# The layering check: every include must stay within the includer's layer and
# the layers it names in its DEPS. It checks the source tree as it is.
get_property(layers GLOBAL PROPERTY TINTWELL_LAYERS)
set(layer_list "")
foreach(layer ${layers})
    string(APPEND layer_list " \"${layer}\"")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "set(TINTWELL_LAYERS${layer_list})\n")
add_test(NAME layering
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
set_tests_properties(layering PROPERTIES PASS_REGULAR_EXPRESSION "^Layering holds\n$")
# The check itself, on a small tree with one include of each wrong kind (a
# project header in angle brackets, an upward include, a test-only header, a
# layer reached only through another) and the includes a gathering layer
# allows, which it must not report.
set(fixture ${PROJECT_SOURCE_DIR}/cmake/layering-fixture)
add_test(NAME layering_catches_wrong_includes
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -DLAYERS=${fixture}/layers.cmake
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
string(CONCAT fixture_report
    "^low/AngleBrackets.cpp: includes <mid/Mid.h> of layer mid, which layer low does not name in its DEPS\n"
    "low/Wrong.cpp: includes \"high/High.h\" of layer high, which layer low does not name in its DEPS\n"
    "high/High.cpp: includes the test-only header \"high/Fake_test.h\"\n"
    "high/ThroughMid.cpp: includes \"low/Low.h\" of layer low, which layer high does not name in its DEPS\n"
    "CMake Error at [^\n]*CheckLayers.cmake:[0-9]+ \\(message\\):\n"
    "  4 include\\(s\\) against the layering\n")
set_tests_properties(layering_catches_wrong_includes PROPERTIES PASS_REGULAR_EXPRESSION
                     "${fixture_report}")

# Every way out of the app waits for the parental gate (see the script).
set(app_folders ${TINTWELL_FOLDERS})
list(REMOVE_ITEM app_folders testsupport content)
add_test(NAME ways_out
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DFOLDERS=${app_folders}"
                 -DOPENER=standins/services/UrlOpener.cpp -DPASS_TYPE=engine/base/GrownUpPass.h
                 -DGATE=app/shared/ParentalGatePanel.cpp -P ${PROJECT_SOURCE_DIR}/cmake/CheckWaysOut.cmake)
set_tests_properties(ways_out PROPERTIES PASS_REGULAR_EXPRESSION "^Every way out waits for the gate \\([0-9]+ files\\)\n$")
# The check itself, on a small tree with one way out of each wrong kind.
set(ways_fixture ${PROJECT_SOURCE_DIR}/cmake/ways-out-fixture)
add_test(NAME ways_out_catches_ungated_exits
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${ways_fixture} "-DFOLDERS=app;opener;gate"
                 -DOPENER=opener/Opener.cpp -DPASS_TYPE=none -DGATE=gate/Gate.cpp
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckWaysOut.cmake)
set_tests_properties(ways_out_catches_ungated_exits PROPERTIES PASS_REGULAR_EXPRESSION
    "^app/Borrowed.cpp: uses the tests' pass: [^\n]*\napp/Forged.cpp: makes a grown-up's pass outside gate/Gate.cpp: engine::GrownUpPass pass.\napp/Sneaky.cpp: starts a program outside opener/Opener.cpp: std::system[^\n]*\nCMake Error at [^\n]*CheckWaysOut.cmake:[0-9]+ \\(message\\):\n  3 way\\(s\\) out without the gate\n")

# Every C++ file of the app as clang-format leaves it, with the formatter
# scripts/setup.sh installs, found by its versioned name.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/setup.sh clang_format_line REGEX "^clang_format=")
if(NOT clang_format_line MATCHES "^clang_format=(clang-format-[0-9]+)$")
    message(FATAL_ERROR "scripts/setup.sh names no clang_format=clang-format-N")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/setup.sh)
# Not cached: a tree configured before keeps no other clang-format.
find_program(TINTWELL_CLANG_FORMAT ${CMAKE_MATCH_1} NO_CACHE REQUIRED)
set(format_folders ${TINTWELL_FOLDERS} tests bench fuzz)
add_test(NAME format
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DCLANG_FORMAT=${TINTWELL_CLANG_FORMAT}
                 "-DFOLDERS=${format_folders}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckFormat.cmake)


# The README's level list, made from the same DEPS; `make levels` rewrites it.
set(level_list_args -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake -DREADME=${PROJECT_SOURCE_DIR}/README.md
                    -P ${PROJECT_SOURCE_DIR}/cmake/LevelList.cmake)
add_test(NAME level_list COMMAND ${CMAKE_COMMAND} ${level_list_args})
set_tests_properties(level_list PROPERTIES PASS_REGULAR_EXPRESSION "^The level list matches the DEPS\n$")
add_custom_target(levels COMMAND ${CMAKE_COMMAND} -DWRITE=ON ${level_list_args} VERBATIM)

# The static hooks: a `// hook:` tag at each, the same names as the README's table.
add_test(NAME static_hooks
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DFOLDERS=${TINTWELL_FOLDERS}"
                 -DREADME=${PROJECT_SOURCE_DIR}/README.md -P ${PROJECT_SOURCE_DIR}/cmake/CheckHooks.cmake)
set_tests_properties(static_hooks PROPERTIES PASS_REGULAR_EXPRESSION
                     "^[0-9]+ hooks, each tagged and in the README's table\n$")
# The check itself, on a tree with a hook of each wrong kind.
set(hooks_fixture ${PROJECT_SOURCE_DIR}/cmake/hooks-fixture)
add_test(NAME static_hooks_catches_mismatches
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${hooks_fixture} -DFOLDERS=low
                 -DREADME=${hooks_fixture}/README.md -P ${PROJECT_SOURCE_DIR}/cmake/CheckHooks.cmake)
string(CONCAT hooks_report
    "^low/Low.h:11: a static hook without a `// hook: Name` comment\n"
    "Low::unlisted: tagged in low/Low.h, missing from the README's hooks table\n"
    "Low::untagged: in the README's hooks table, tagged nowhere\n"
    "CMake Error at [^\n]*CheckHooks.cmake:[0-9]+ \\(message\\):\n"
    "  3 problem\\(s\\) with the static hooks\n")
set_tests_properties(static_hooks_catches_mismatches PROPERTIES PASS_REGULAR_EXPRESSION
                     "${hooks_report}")
