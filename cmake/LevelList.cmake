# cmake -DLAYERS=file -DREADME=file [-DWRITE=ON] -P LevelList.cmake
#
# The level list of README: which folder may use which, made from the DEPS of
# every layer (LAYERS, as CheckLayers.cmake reads it). A folder's level is one
# above the highest folder it uses, so a folder uses only lower levels. The
# list stands in README between the two marker lines; without WRITE the
# script fails when it differs from what the DEPS make, with WRITE it puts
# the new list there (`make levels`).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckHelpers.cmake)
tintwell_read_layers(${LAYERS})

set(begin_marker "<!-- level list: made from the DEPS lists by cmake/LevelList.cmake (make levels) -->")
set(end_marker "<!-- end of the level list -->")

# How a layer reads in the list: its folder, its file, or its name.
foreach(name ${names})
    if(dir_${name} STREQUAL "")
        set(shown_${name} "`${name}`")
    elseif(dir_${name} MATCHES "\\.[a-z]+$")
        set(shown_${name} "`${dir_${name}}`")
    else()
        set(shown_${name} "`${dir_${name}}/`")
    endif()
endforeach()

# Levels: a layer's DEPS come before it in LAYERS, so one pass suffices. A
# layer without a folder is as high as the highest one it gathers.
set(top 0)
foreach(name ${names})
    set(level -1)
    foreach(dep ${deps_${name}})
        if(NOT DEFINED level_${dep})
            if(dep IN_LIST names)
                message(FATAL_ERROR "Layer ${name} uses ${dep}, which comes later in the layers")
            endif()
            continue()  # a library
        endif()
        if(level_${dep} GREATER level)
            set(level ${level_${dep}})
        endif()
    endforeach()
    if(NOT dir_${name} STREQUAL "" OR level EQUAL -1)
        math(EXPR level "${level} + 1")
    endif()
    set(level_${name} ${level})
    if(level GREATER top)
        set(top ${level})
    endif()
endforeach()

set(table "| level | folder | may use | and the libraries |\n| --- | --- | --- | --- |\n")
foreach(level RANGE ${top})
    foreach(name ${names})
        if(NOT level_${name} EQUAL level)
            continue()
        endif()
        set(uses "")
        set(libraries "")
        foreach(dep ${deps_${name}})
            if(dep IN_LIST names)
                list(APPEND uses ${shown_${dep}})
            else()
                list(APPEND libraries "`${dep}`")
            endif()
        endforeach()
        list(JOIN uses ", " uses)
        list(JOIN libraries ", " libraries)
        set(folder ${shown_${name}})
        if(dir_${name} STREQUAL "")
            set(folder "${folder} (no folder: stands for what it gathers)")
        endif()
        string(APPEND table "| ${level} | ${folder} | ${uses} | ${libraries} |\n")
    endforeach()
endforeach()

file(READ ${README} text)
string(FIND "${text}" "${begin_marker}\n" at_begin)
string(FIND "${text}" "${end_marker}" at_end)
if(at_begin EQUAL -1 OR at_end EQUAL -1 OR at_end LESS at_begin)
    message(FATAL_ERROR "${README} has no level list between\n${begin_marker}\nand\n${end_marker}")
endif()
string(LENGTH "${begin_marker}\n" marker_length)
math(EXPR from "${at_begin} + ${marker_length}")
math(EXPR length "${at_end} - ${from}")
string(SUBSTRING "${text}" ${from} ${length} current)

if(WRITE)
    string(SUBSTRING "${text}" 0 ${from} before)
    string(SUBSTRING "${text}" ${at_end} -1 after)
    file(WRITE ${README} "${before}${table}${after}")
    message("Level list written to ${README}")
elseif(NOT current STREQUAL table)
    message("${table}")
    message(FATAL_ERROR "The level list in ${README} is not the one the DEPS make (above): "
                        "run `make levels`")
else()
    message("The level list matches the DEPS")
endif()
