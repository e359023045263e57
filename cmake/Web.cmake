# The web build's libraries: what the desktop finds with find_package and
# pkg-config, here from the static libraries scripts/web/build-libs.sh made
# from Debian's source packages (TINTWELL_WEB_DEPS, one prefix per thread
# variant). The targets keep the desktop's names, so the folders' own
# CMakeLists files stay as they are.
set(TINTWELL_WEB_DEPS "" CACHE PATH "Prefix of the web build's libraries (build-libs.sh)")
option(TINTWELL_WEB_THREADS "Build the web app with threads (needs a cross-origin isolated page)"
       OFF)
if(NOT EXISTS ${TINTWELL_WEB_DEPS}/lib/libSDL2.a)
    message(FATAL_ERROR "No web libraries in '${TINTWELL_WEB_DEPS}': run `make web`")
endif()

# Tests, benchmarks and fuzzers run natively; the web build's own run in a
# browser (web/tests/).
set(TINTWELL_BUILD_TESTS OFF)

set(web_threads "")
if(TINTWELL_WEB_THREADS)
    set(web_threads -pthread)
endif()
# C++ exceptions are caught (the app relies on them for bad_alloc and refused
# threads). Coroutines hand over to each other with guaranteed tail calls,
# which need WebAssembly's tail calls; other calls must not become tail calls,
# as LLVM 14 then frees a by-value argument's stack copy before the callee
# reads it. WebAssembly's 128-bit SIMD carries the pixel loops' 16-byte lanes
# as SSE2 does natively (without it a full fill takes about 4x the native time).
set(web_flags ${web_threads} -fexceptions -mtail-call -msimd128)
add_compile_options(${web_flags} -fno-optimize-sibling-calls)
add_link_options(${web_flags})
# What the standard library of emscripten 3.1.6 lacks (see the files there).
set(web_compat ${PROJECT_SOURCE_DIR}/engine/platform/web/compat)
include_directories(BEFORE ${web_compat})
add_compile_options("SHELL:-include ${web_compat}/WebCompat.h" -Wno-deprecated-experimental-coroutine)

set(web_lib ${TINTWELL_WEB_DEPS}/lib)
set(web_include ${TINTWELL_WEB_DEPS}/include)
function(tintwell_web_library name)
    cmake_parse_arguments(W "" "" "LIBS;INCLUDES;LINK" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(files "")
    foreach(lib ${W_LIBS})
        list(APPEND files ${web_lib}/${lib})
    endforeach()
    target_link_libraries(${name} INTERFACE ${files} ${W_LINK})
    target_include_directories(${name} INTERFACE ${web_include} ${W_INCLUDES})
endfunction()

tintwell_web_library(ZLIB::ZLIB LIBS libz.a)
tintwell_web_library(PNG::PNG LIBS libpng16.a LINK ZLIB::ZLIB)
tintwell_web_library(JPEG::JPEG LIBS libjpeg.a)
tintwell_web_library(SQLite::SQLite3 LIBS libsqlite3.a)
tintwell_web_library(Freetype::Freetype LIBS libfreetype.a INCLUDES ${web_include}/freetype2
                     LINK ZLIB::ZLIB)
tintwell_web_library(PkgConfig::SDL2 LIBS libSDL2_ttf.a libSDL2_mixer.a libSDL2.a
                     INCLUDES ${web_include}/SDL2 LINK Freetype::Freetype PNG::PNG)
# The browser has neither: fonts are bundled and HTTP goes through its fetch.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
target_link_libraries(Threads::Threads INTERFACE ${web_threads})

# nlohmann-json is header-only: the desktop's Debian package, seen through a
# folder of its own so that no other host header can be picked up.
set(web_json ${CMAKE_BINARY_DIR}/web-json-include)
if(NOT EXISTS ${web_json}/nlohmann)
    file(MAKE_DIRECTORY ${web_json})
    file(CREATE_LINK /usr/include/nlohmann ${web_json}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_json})
