#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, and only
# the ones that are missing, so that a second run costs a few milliseconds.
set -euo pipefail

# The formatter the format check runs, by its major version: another major
# version formats some lines differently, so a newer distribution's default
# clang-format would fail an unchanged tree. CMake and `make format` read
# this line.
clang_format=clang-format-14

packages=(
    g++ make cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libfontconfig-dev libpng-dev zlib1g-dev libsqlite3-dev
    nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev   # the fuzzer runtime of the release's clang
    "$clang_format"
    librsvg2-bin desktop-file-utils appstream python3
    fonts-comic-neue fonts-sil-andika fonts-font-awesome fonts-dejavu-core
    fonts-lobster fonts-quicksand fonts-symbola  # symbols the sticker fonts lack
    fonts-noto-color-emoji  # emoji in colour on the text stickers
    xdg-utils   # xdg-open: the app opens store links and the shared picture's folder with it
    libcairo2-dev libcups2-dev   # printing: PDFs with cairo, printers through libcups
    # The printing scenarios' own scheduler, its PDF printer and the reader of what it prints.
    cups-daemon cups-client printer-driver-cups-pdf poppler-utils
    dpkg-dev file   # make deb: dpkg-shlibdeps names the libraries' packages
    lintian   # the deb_package test checks the package with it
    time   # /usr/bin/time: the hostile-input tests read a run's peak memory from it
)

updated=""
install() {
    # One dpkg-query for all of them keeps a run with nothing to do fast.
    local present missing=()
    present=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "$@" 2>/dev/null || true)"
    for p in "$@"; do [[ "$present" == *" installed:$p "* ]] || missing+=("$p"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    [ -n "$updated" ] || { $sudo apt-get update -qq; updated=1; }
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install "${packages[@]}"
