#!/usr/bin/env bash
# scripts/web/build-libs.sh DEPS_DIR VARIANT
#
# Builds the C libraries of the web build from Debian's source packages with
# Debian's emscripten, once: SDL2, FreeType, SDL2_ttf, SDL2_mixer, zlib,
# libpng, libjpeg-turbo and SQLite, as static libraries in DEPS_DIR/VARIANT.
# VARIANT is "st" (no threads: runs on any server) or "mt" (-pthread: needs
# a cross-origin isolated page); a -pthread link wants every library built
# with -pthread too. The sources come from `apt-get source` into DEPS_DIR/src;
# nothing else is downloaded (emscripten's own ports are not used).
set -euo pipefail
deps=$(realpath -m "$1")
variant=$2
case "$variant" in
    st) threads="" ;;
    mt) threads="-pthread" ;;
    *) echo "VARIANT is st or mt" >&2; exit 2 ;;
esac
jobs=${JOBS:-4}
prefix=$deps/$variant
stamp=$prefix/.built
[ -e "$stamp" ] && exit 0

export NODE_PATH=/usr/share/nodejs  # emscripten's tools find acorn there
src=$deps/src
mkdir -p "$src" "$prefix"

# One unpacked tree per source package, shared by both variants.
unpack() {  # package folder-glob
    local package=$1 pattern=$2
    local found
    found=$(find "$src" -maxdepth 1 -type d -name "$pattern" | head -1)
    if [ -z "$found" ]; then
        (cd "$src" && apt-get source --download-only "$package" >/dev/null 2>&1 ||
            { echo "apt-get source $package failed: is there a deb-src entry (scripts/setup-web.sh)?" >&2; exit 1; })
        local dsc
        dsc=$(ls "$src"/"${package}"_*.dsc | head -1)
        (cd "$src" && dpkg-source --no-check -x "$dsc" >/dev/null)
        found=$(find "$src" -maxdepth 1 -type d -name "$pattern" | head -1)
    fi
    echo "$found"
}

flags="-O2 $threads"
cmake_lib() {  # source-dir build-name [cmake args...]
    local dir=$1 name=$2
    shift 2
    local build=$deps/build-$variant/$name
    [ -e "$prefix/.built-$name" ] && return 0  # a run that stopped half-way goes on
    rm -rf "$build"
    emcmake cmake -S "$dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$threads" "$@" >"$build.log" 2>&1 ||
        { tail -30 "$build.log" >&2; exit 1; }
    cmake --build "$build" -j "$jobs" --target install >>"$build.log" 2>&1 ||
        { tail -30 "$build.log" >&2; exit 1; }
    touch "$prefix/.built-$name"
    echo "built $name ($variant)"
}

zlib_dir=$(unpack zlib 'zlib-1*')
png_dir=$(unpack libpng1.6 'libpng1.6-*')
jpeg_dir=$(unpack libjpeg-turbo 'libjpeg-turbo-*')
ft_dir=$(unpack freetype 'freetype-2*')
sdl_dir=$(unpack libsdl2 'libsdl2-2*')
ttf_dir=$(unpack libsdl2-ttf 'libsdl2-ttf-*')
mixer_dir=$(unpack libsdl2-mixer 'libsdl2-mixer-*')
sqlite_dir=$(unpack sqlite3 'sqlite3-3*')

zlib_args=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

# zlib: its own configure, static only.
build=$deps/build-$variant/zlib
if [ ! -e "$prefix/.built-zlib" ]; then
    rm -rf "$build" && mkdir -p "$(dirname "$build")" && cp -r "$zlib_dir" "$build"
    (cd "$build" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j "$jobs" install) >"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
    touch "$prefix/.built-zlib"
    echo "built zlib ($variant)"
fi

cmake_lib "$png_dir" libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -Dld-version-script=OFF "${zlib_args[@]}"
# Its size_t check misreads emscripten's output: wasm32 has 4-byte size_t and long.
cmake_lib "$jpeg_dir" libjpeg -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF \
    -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DSIZE_T=4 -DUNSIGNED_LONG=4 -DHAVE_SIZE_T=TRUE \
    -DHAVE_UNSIGNED_LONG=TRUE
cmake_lib "$ft_dir" freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON "${zlib_args[@]}"
sdl_threads=(-DSDL_THREADS=OFF)
[ -n "$threads" ] && sdl_threads=(-DSDL_THREADS=ON -DSDL_PTHREADS=ON)
cmake_lib "$sdl_dir" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF "${sdl_threads[@]}"
cmake_lib "$ttf_dir" sdl2_ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib "$mixer_dir" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF

# SQLite: Debian's source has no amalgamation; make it natively (tclsh), once.
amalgamation=$deps/sqlite-amalgamation
if [ ! -e "$amalgamation/sqlite3.c" ]; then
    rm -rf "$deps/build-sqlite-native" && mkdir -p "$deps/build-sqlite-native" "$amalgamation"
    (cd "$deps/build-sqlite-native" && "$sqlite_dir/configure" --disable-tcl >/dev/null &&
        make sqlite3.c >/dev/null) >"$deps/build-sqlite-native.log" 2>&1 ||
        { tail -30 "$deps/build-sqlite-native.log" >&2; exit 1; }
    cp "$deps/build-sqlite-native/sqlite3.c" "$deps/build-sqlite-native/sqlite3.h" "$amalgamation/"
fi
sqlite_threads=0
[ -n "$threads" ] && sqlite_threads=1
mkdir -p "$deps/build-$variant/sqlite"
emcc $flags -DSQLITE_THREADSAFE=$sqlite_threads -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$amalgamation/sqlite3.c" -o "$deps/build-$variant/sqlite/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$deps/build-$variant/sqlite/sqlite3.o"
cp "$amalgamation/sqlite3.h" "$prefix/include/"
echo "built sqlite ($variant)"

touch "$stamp"
