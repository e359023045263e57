#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, and only
# the ones that are missing, so that a second run costs a few milliseconds.
set -euo pipefail

packages=(
    g++ make cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libfontconfig-dev libpng-dev zlib1g-dev libsqlite3-dev
    nlohmann-json3-dev libcurl4-openssl-dev libssl-dev openssl libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    librsvg2-bin
    fonts-comic-neue fonts-sil-andika fonts-font-awesome fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
