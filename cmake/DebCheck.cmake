# cmake -DSOURCE_DIR=dir -DTREE=dir -DROOT=dir -P DebCheck.cmake
#
# Unpacks the package AppOnlyBuild.cmake made in TREE into the scratch root
# ROOT, starts the unpacked program headless from there, and checks that the
# package declares what the program needs: the Debian package of every
# library the program links, and the fonts and tools that scripts/setup.sh
# and the README name for it.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc "${rc}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

file(GLOB debs ${TREE}/tintwell-paint_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected one package in ${TREE}, found: ${debs}")
endif()
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT})
run(dpkg-deb -x ${debs} ${ROOT}/root)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed:\n${err}")
endif()
set(program ${ROOT}/root/usr/bin/tintwell-paint)

# The declared dependencies, names only ("a (>= 1) | b" declares a and b).
run(dpkg-deb -f ${debs} Depends)
string(REGEX REPLACE "\\([^)]*\\)" "" depends "${out}")
string(REGEX REPLACE "[ \n]" "" depends "${depends}")
string(REGEX REPLACE "[,|]" ";" depends "${depends}")
message("Depends: ${depends}")

set(problems "")
function(need package why)
    if(NOT package IN_LIST depends)
        set(problems "${problems}\n  ${package} (${why}) is not declared" PARENT_SCOPE)
    endif()
endfunction()

# Every library the program links directly, mapped to the package that holds it.
run(readelf -d ${program})
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${out}")
run(ldd ${program})
string(REPLACE "\n" ";" ldd_lines "${out}")
foreach(line ${ldd_lines})
    if(line MATCHES "^[ \t]*([^ ]+) => (/[^ ]+)")
        set(found_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()
set(libraries 0)
foreach(entry ${needed})
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" soname "${entry}")
    if(NOT DEFINED found_${soname})
        message(FATAL_ERROR "ldd does not resolve ${soname}:\n${out}")
    endif()
    set(path ${found_${soname}})
    # dpkg knows a library by the path its package installed it under, which
    # on a merged /usr can differ from the one the loader found.
    file(REAL_PATH ${path} real)
    string(REGEX REPLACE "^/usr/" "/" short "${path}")
    string(REGEX REPLACE "^/(lib|lib64)/" "/usr/\\1/" long "${path}")
    set(owner "")
    foreach(candidate ${path} ${short} ${long} ${real})
        run(dpkg -S ${candidate})
        if(rc EQUAL 0)
            string(REGEX REPLACE "^([^:,]+).*" "\\1" owner "${out}")
            break()
        endif()
    endforeach()
    if(owner STREQUAL "")
        message(FATAL_ERROR "No Debian package holds ${path} (${soname})")
    endif()
    need(${owner} "holds ${soname}")
    math(EXPR libraries "${libraries} + 1")
endforeach()
if(libraries EQUAL 0)
    message(FATAL_ERROR "readelf found no linked library in ${program}")
endif()

# The fonts (and xdg-open) the program opens at run time.
file(READ ${SOURCE_DIR}/scripts/setup.sh setup)
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCHALL "fonts-[a-z0-9-]+" fonts "${setup}" "${readme}")
list(REMOVE_DUPLICATES fonts)
foreach(font ${fonts})
    need(${font} "a font scripts/setup.sh or the README names")
endforeach()
need(xdg-utils "xdg-open opens links and folders")
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The package's Depends misses what the program needs:${problems}")
endif()
list(LENGTH fonts font_count)
message("${libraries} linked libraries and ${font_count} font packages declared")

# The unpacked program, started from the scratch root.
run(${program} --headless --frames 30 --data-dir ${ROOT}/data --screenshot ${ROOT}/menu.png)
if(NOT rc EQUAL 0 OR err MATCHES "\\[error\\]" OR out MATCHES "\\[error\\]"
   OR NOT EXISTS ${ROOT}/menu.png)
    message(FATAL_ERROR "The unpacked program failed (${rc}):\n${out}${err}")
endif()
file(REMOVE_RECURSE ${ROOT})
message("Unpacked and started")
