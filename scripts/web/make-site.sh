#!/usr/bin/env bash
# scripts/web/make-site.sh SITE CONTENT ST_BUILD [MT_BUILD]
#
# Puts the web app together as plain static files in SITE: the page, its
# manifest, icons and service worker; content.data (the rendered content in
# CONTENT and the bundled fonts) with its loader content.js, shared by both
# variants; st/ (without threads) and mt/ (with threads) from their builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
site=$(realpath -m "$1") content=$(realpath "$2") st=$(realpath "$3") mt=${4:+$(realpath "$4")}
export NODE_PATH=/usr/share/nodejs

rm -rf "$site.new" && mkdir -p "$site.new"/{st,icons} "$site.new/staging/fonts"
staging=$site.new/staging

# The fonts the desktop finds through fontconfig, found the same way here.
: >"$staging/fonts/fonts.txt"
while IFS=$'\t' read -r family weight; do
    [ -n "$family" ] || continue
    style=Regular
    [ "$weight" = bold ] && style=Bold
    file=$(fc-match -f '%{file}' "$family:style=$style")
    found=$(fc-match -f '%{family}' "$family:style=$style")
    case ",$found," in *",$family,"*) ;; *) echo "No font of family $family installed (scripts/setup.sh)" >&2; exit 1 ;; esac
    cp -n "$file" "$staging/fonts/"
    printf '%s\t%s\t%s\n' "$family" "$weight" "$(basename "$file")" >>"$staging/fonts/fonts.txt"
done <"$here/web/fonts.txt"

packager=$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py
[ -e "$packager" ] || packager=/usr/share/emscripten/tools/file_packager.py
(cd "$site.new" && python3 "$packager" content.data --preload "$(realpath "$content")@/content" \
    "staging/fonts@/fonts" --js-output=content.js --exclude '*.partial' >/dev/null 2>"$site.new/packager.log") ||
    { cat "$site.new/packager.log" >&2; exit 1; }
rm -f "$site.new/packager.log"

cp "$st"/app/tintwell-paint.js "$st"/app/tintwell-paint.wasm "$site.new/st/"
# The budget page's fill timing beside each variant (web/bench/).
for build in "$st" ${mt:+"$mt"}; do
    [ -e "$build/web/tintwell-fill-budget.js" ] || continue
    to=$site.new/st
    [ "$build" = "$mt" ] && to=$site.new/mt
    mkdir -p "$to"
    cp "$build"/web/tintwell-fill-budget.* "$to/"
done
# The browser tests' probe of the HTTP client, beside the variant without threads.
if [ -e "$st/web/tintwell-http-probe.js" ]; then
    cp "$st"/web/tintwell-http-probe.* "$site.new/st/"
    cp "$here/web/tests/http-probe.html" "$site.new/"
fi
variants=(st)
if [ -n "$mt" ]; then
    mkdir -p "$site.new/mt"
    cp "$mt"/app/tintwell-paint.js "$mt"/app/tintwell-paint.wasm "$mt"/app/tintwell-paint.worker.js \
        "$site.new/mt/"
    variants+=(mt)
fi

cp "$here/web/index.html" "$here/web/manifest.webmanifest" "$here/web/bench/bench.html" "$site.new/"
icons=$(dirname "$(realpath "$content")")/icons/hicolor
for size in 256 512; do cp "$icons/${size}x${size}/apps/org.tintwell.Paint.png" "$site.new/icons/icon-$size.png"; done

# The worker's cache is named after what it serves, so a new build replaces it.
version=$(cd "$site.new" && find . -type f ! -path './staging/*' -print0 | sort -z | xargs -0 sha256sum |
    sha256sum | cut -c1-16)
shared='["./", "index.html", "manifest.webmanifest", "icons/icon-256.png", "icons/icon-512.png", "content.js", "content.data"]'
sed -e "s|@VERSION@|$version|" -e "s|@SHARED@|$shared|" "$here/web/sw.js" >"$site.new/sw.js"
rm -rf "$staging"
rm -rf "$site" && mv "$site.new" "$site"
echo "Web app in $site (${variants[*]}), version $version"
