#!/bin/bash
# Builds the game for the browser into PAGE-FOLDER: index.html, index.js,
# index.wasm and index.data, all a static server needs. The libraries, their
# sources and the build tree stay in CACHE-FOLDER, so a second run rebuilds
# only what changed.
#   web/build.sh PAGE-FOLDER CACHE-FOLDER
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
page=$1
cache=$2
jobs=$(nproc 2>/dev/null || echo 2)
jobs=$((jobs > 8 ? 8 : jobs))
# emcc's JavaScript optimizer needs Debian's acorn, which not every node finds by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

bash "$root/web/build-libraries.sh" "$cache/libraries" "$cache/library-sources"
emcmake cmake -S "$root/web" -B "$cache/game" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DPELLAMORE_WEB_LIBRARIES="$cache/libraries" >"$cache/game-configure.log"
cmake --build "$cache/game" -j "$jobs"
mkdir -p "$page"
cp "$cache/game"/index.{html,js,wasm,data} "$page/"
