# cmake -DSOURCE_DIR=dir -DFOLDERS=a;b -DREADME=file -P CheckHooks.cmake
#
# The static hooks (a static std::function, function pointer or interface
# pointer that a higher folder sets) against the README's hooks table: each
# is declared under a `// hook: Name` comment, and the names of those tags and
# the table's first column must be the same, both ways. A static
# std::function or function pointer declared in a header without a tag
# fails too, so a new hook cannot miss the table.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)

set(problems "")
set(tagged "")
tintwell_source_files(files ${SOURCE_DIR} ${FOLDERS})
foreach(file ${files})
    if(file MATCHES "_test\\.(cpp|h)$")
        continue()
    endif()
    file(READ ${SOURCE_DIR}/${file} text)
    # One list element per line, empty ones included, so that numbers count.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(after_tag FALSE)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*// hook: ([^ ]+)$")
            set(name ${CMAKE_MATCH_1})
            if(name IN_LIST tagged)
                list(APPEND problems "${file}:${number}: ${name} is tagged twice")
            endif()
            list(APPEND tagged ${name})
            set(file_of_${name} ${file})
            set(after_tag TRUE)
            continue()
        endif()
        if(file MATCHES "\\.h$" AND NOT after_tag
           AND (line MATCHES "^[ \t]*(static[ \t]+)?inline[ \t]+std::function<"
                OR line MATCHES "^[ \t]*static[ \t]+inline[^=(]*\\(\\*[A-Za-z_]+\\)[ \t]*\\("))
            list(APPEND problems "${file}:${number}: a static hook without a `// hook: Name` comment")
        endif()
        set(after_tag FALSE)
    endforeach()
endforeach()

# The README's table: the rows under "## Static hooks", up to the next heading.
file(STRINGS ${README} readme)
set(listed "")
set(in_section FALSE)
foreach(line IN LISTS readme)
    if(line MATCHES "^## ")
        set(in_section FALSE)
        if(line STREQUAL "## Static hooks")
            set(in_section TRUE)
        endif()
    elseif(in_section AND line MATCHES "^\\| `([^`]+)` \\|")
        list(APPEND listed ${CMAKE_MATCH_1})
    endif()
endforeach()

foreach(name ${tagged})
    if(NOT name IN_LIST listed)
        list(APPEND problems "${name}: tagged in ${file_of_${name}}, missing from the README's hooks table")
    endif()
endforeach()
foreach(name ${listed})
    if(NOT name IN_LIST tagged)
        list(APPEND problems "${name}: in the README's hooks table, tagged nowhere")
    endif()
endforeach()

if(problems)
    foreach(problem ${problems})
        message("${problem}")
    endforeach()
    list(LENGTH problems count)
    message(FATAL_ERROR "${count} problem(s) with the static hooks")
endif()
list(LENGTH tagged count)
message("${count} hooks, each tagged and in the README's table")
