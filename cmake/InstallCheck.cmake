# cmake -DBUILD_DIR=dir -DPREFIX=dir -DDESKTOP_FILE_VALIDATE=exe -DAPPSTREAMCLI=exe
#       -P InstallCheck.cmake
#
# Installs the build in BUILD_DIR into the empty folder PREFIX, checks that the
# files land where desktops look and that the desktop file and the metainfo are
# valid, starts the installed program headless, and then starts it once more
# without its content to show that it looks for it beside itself, not in the
# build tree.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(rc "${rc}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(id org.tintwell.Paint)
set(expected
    bin/tintwell-paint
    share/tintwell-paint/pages/pages.txt
    share/tintwell-paint/pages/page_cat.png
    share/tintwell-paint/thumbs/page_cat.png
    share/tintwell-paint/ui/mode_coloring.png
    share/tintwell-paint/sounds/tok.wav
    share/tintwell-paint/stamps/stamp_10_star.png
    share/tintwell-paint/patterns/pattern_checks.png
    share/tintwell-paint/glitters2/glitter_blue.png
    share/tintwell-paint/texture_icons/texture_wood.png
    share/tintwell-paint/stickers/stickers.txt
    share/tintwell-paint/ads/account.json
    share/tintwell-paint/stickers/star.png
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/doc/tintwell-paint/copyright share/doc/tintwell-paint/changelog.gz)
foreach(size 16 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()

file(GLOB shared RELATIVE ${PREFIX}/share/tintwell-paint ${PREFIX}/share/tintwell-paint/*)
if(NOT shared STREQUAL
   "ads;brushes;glitters;glitters2;icons;image_brushes;pages;patterns;sounds;stamps;stickers;texture_icons;textures;thumbs;ui")
    message(FATAL_ERROR "share/tintwell-paint holds ${shared}, not just the rendered folders")
endif()

run(${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${id}.desktop)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
run(${APPSTREAMCLI} validate --no-net --explain ${PREFIX}/share/metainfo/${id}.metainfo.xml)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
endif()

set(program ${PREFIX}/bin/tintwell-paint --headless --frames 30 --data-dir ${PREFIX}/data)
run(${program} --screenshot ${PREFIX}/menu.png)
if(NOT rc EQUAL 0 OR out MATCHES "\\[error\\]" OR NOT EXISTS ${PREFIX}/menu.png)
    message(FATAL_ERROR "The installed program failed (${rc}):\n${out}")
endif()

file(RENAME ${PREFIX}/share/tintwell-paint ${PREFIX}/share/moved-away)
run(${program})
set(missing "The app's pictures are missing: none in ${PREFIX}/bin/content ${PREFIX}/share/tintwell-paint ${PREFIX}/content")
string(FIND "${out}" "${missing}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "Without its content the program said (${rc}):\n${out}")
endif()

file(REMOVE_RECURSE ${PREFIX})
message("Installed and started")
