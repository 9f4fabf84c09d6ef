#!/bin/bash
# Runs the browser build's end-to-end test: the page in PAGE-FOLDER, served
# on 127.0.0.1 by the test itself, in the installed Chromium, driven by
# puppeteer-core, which is installed into TOOLS-FOLDER once.
#   tests/web/run.sh PAGE-FOLDER TOOLS-FOLDER
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
page=$(cd "$1" && pwd)
tools=$2
puppeteer_version=24

if [ ! -f "$tools/node_modules/puppeteer-core/package.json" ]; then
    mkdir -p "$tools"
    npm install --prefix "$tools" --no-audit --no-fund --no-save "puppeteer-core@$puppeteer_version" \
        >"$tools/install.log"
fi
PELLAMORE_WEB_PAGE=$page PELLAMORE_WEB_TOOLS=$(cd "$tools" && pwd) \
    node --test "$here/game.test.mjs"
