# cmake -DSOURCE_DIR=dir -DCLANG_FORMAT=path -DFOLDERS=a;b -P CheckFormat.cmake
#
# Fails, naming the files, when any C++ file in FOLDERS differs from what
# clang-format (the repository's .clang-format) makes of it. `make format` fixes them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)
tintwell_source_files(files ${SOURCE_DIR} ${FOLDERS})
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc ERROR_VARIABLE report)
if(NOT rc EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
    set(named "")
    foreach(line ${lines})
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" file
                             "${line}")
        list(APPEND named ${file})
    endforeach()
    list(REMOVE_DUPLICATES named)
    foreach(file ${named})
        message("${file}: not formatted")
    endforeach()
    message(FATAL_ERROR "Run `make format`")
endif()
list(LENGTH files count)
message("${count} files formatted")
