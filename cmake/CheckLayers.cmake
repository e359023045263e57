# cmake -DSOURCE_DIR=dir -DLAYERS=file -P CheckLayers.cmake
#
# Fails when a file includes (as "dir/X.h" or <dir/X.h>) a header of a layer
# that its own layer does not name in its DEPS, or when code that is not a
# test includes a test-only header (Name_test.h). What a dependency depends on
# in turn is not allowed: a layer names every layer it uses. LAYERS sets
# TINTWELL_LAYERS, a list of "name|folder|dep,dep": the folder (or single
# file) relative to SOURCE_DIR; a layer without a folder only gathers its
# dependencies and stands for them in a DEPS list. Test code (*_test.cpp,
# *_test.h) may also include testsupport/.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)
tintwell_read_layers(${LAYERS})

# What each layer may include: its own folder and the layers it names in its
# DEPS, not what those depend on in turn. A layer without a folder (`engine`)
# stands for the layers it gathers.
function(expand_deps deps out)
    set(result "")
    foreach(dep ${deps})
        if(NOT dep IN_LIST names)
            continue()  # a library that is not a layer
        endif()
        if(dir_${dep} STREQUAL "")
            expand_deps("${deps_${dep}}" gathered)
            list(APPEND result ${gathered})
        else()
            list(APPEND result ${dep})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
foreach(name ${names})
    expand_deps("${deps_${name}}" direct)
    set(allowed_${name} ${name} ${direct})
endforeach()

# The layer owning a path: the one with the longest folder that holds it.
function(owner_of path out)
    set(best "")
    set(best_length 0)
    foreach(name ${names})
        set(dir "${dir_${name}}")
        if(dir STREQUAL "")
            continue()
        endif()
        string(LENGTH "${dir}" length)
        if((path STREQUAL dir OR path MATCHES "^${dir}/") AND length GREATER best_length)
            set(best ${name})
            set(best_length ${length})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems 0)
foreach(name ${names})
    set(dir "${dir_${name}}")
    if(dir STREQUAL "")
        continue()
    endif()
    if(IS_DIRECTORY ${SOURCE_DIR}/${dir})
        file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${dir}/*.h
             ${SOURCE_DIR}/${dir}/*.cpp)
    elseif(EXISTS ${SOURCE_DIR}/${dir})
        set(files ${dir})
    else()
        message("${dir}: missing folder of layer ${name}")
        math(EXPR problems "${problems} + 1")
        continue()
    endif()
    list(SORT files)
    foreach(file ${files})
        owner_of(${file} owner)
        if(NOT owner STREQUAL name)
            continue()  # a file of a narrower layer inside this folder
        endif()
        set(is_test FALSE)
        if(file MATCHES "_test\\.(cpp|h)$")
            set(is_test TRUE)
        endif()
        # Project headers by either spelling: "canvas/X.h" and <canvas/X.h>.
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]*[\">]).*" "\\1" written
                                 "${line}")
            string(REGEX REPLACE "^.(.*).$" "\\1" header "${written}")
            if(header MATCHES "_test\\.h$" AND NOT is_test)
                message("${file}: includes the test-only header ${written}")
                math(EXPR problems "${problems} + 1")
            endif()
            owner_of(${header} layer)
            if(layer STREQUAL "" OR layer IN_LIST allowed_${name})
                continue()
            endif()
            if(is_test AND layer STREQUAL "testsupport")
                continue()
            endif()
            message("${file}: includes ${written} of layer ${layer}, "
                    "which layer ${name} does not name in its DEPS")
            math(EXPR problems "${problems} + 1")
        endforeach()
    endforeach()
endforeach()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} include(s) against the layering")
endif()
message("Layering holds")
