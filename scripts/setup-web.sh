#!/usr/bin/env bash
# The web build's extra set-up, apart from setup.sh so that a machine without
# the web build stays as quick to set up as before: Debian's emscripten and
# chromium (the browser tests), the tools that unpack and prepare Debian source
# packages, and a deb-src entry beside the machine's own Debian sources.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

sources=/etc/apt/sources.list.d/debian.sources
src_entry=/etc/apt/sources.list.d/tintwell-deb-src.sources
needs_update=""
if [ ! -e "$src_entry" ] && ! grep -rqs -e '^Types:.*deb-src' -e '^deb-src ' /etc/apt/sources.list.d/ &&
    ! grep -qs '^deb-src ' /etc/apt/sources.list; then
    # The same URIs, suites and keys as the binary entries, for source packages.
    if [ -r "$sources" ]; then
        echo "Adding deb-src entries beside $sources"
        sed -e 's/^Types:.*/Types: deb-src/' "$sources" | $sudo tee "$src_entry" >/dev/null
    elif grep -qs '^deb ' /etc/apt/sources.list; then
        echo "Adding deb-src lines beside /etc/apt/sources.list"
        src_entry=/etc/apt/sources.list.d/tintwell-deb-src.list
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$src_entry" >/dev/null
    else
        echo "No Debian sources to copy a deb-src entry from" >&2
        exit 1
    fi
    needs_update=1
fi

packages=(emscripten chromium tcl dpkg-dev xz-utils bzip2)
# node and npm may come from elsewhere than Debian: any on PATH will do.
command -v npm >/dev/null || packages+=(nodejs npm)
present=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "${packages[@]}" 2>/dev/null || true)"
missing=()
for p in "${packages[@]}"; do [[ "$present" == *" installed:$p "* ]] || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ] || [ -n "$needs_update" ]; then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
