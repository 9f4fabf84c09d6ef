#!/bin/bash
# Sets up a Debian or Ubuntu machine for the game, builds it, and then
#   ./setup.sh play   plays it (without a display: a short run in a virtual
#                     X server that leaves a picture in build/pellamore.png)
#   ./setup.sh test   runs the whole test suite twice: in a normal build and
#                     in a build with AddressSanitizer and UBSan, and then
#                     the browser build's test in headless Chromium
#   ./setup.sh web    builds the game for the browser into build-web/
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# What the build, the game and the tests need.
packages=(
    cmake g++ make pkg-config
    libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev liblua5.1-0-dev libfreetype-dev libpng-dev zlib1g-dev
    libgl-dev libgl1-mesa-dri libx11-dev fonts-dejavu-core
    googletest libgtest-dev
    xvfb xauth xdotool
)

# What the browser build needs (emcc, and Debian's source packages of the
# libraries), and what its test needs besides.
web_packages=(cmake make emscripten node-acorn dpkg-dev fonts-dejavu-core)
web_test_packages=(chromium)

# How long the game runs in the virtual X server, and when its picture is taken.
preview_seconds=6
picture_after_seconds=4

# install_packages PACKAGE...: the ones not installed yet.
install_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these packages are missing and installing them needs root (or sudo): ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Acquire::Retries=3 update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Acquire::Retries=3 install -y \
        --no-install-recommends "${missing[@]}"
}

# build FOLDER BUILD-TYPE SANITIZE [TARGET...] (all targets when none are named)
build() {
    local folder=$1 type=$2 sanitize=$3 targets=() target
    shift 3
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake -S "$root" -B "$root/$folder" -DCMAKE_BUILD_TYPE="$type" -DPELLAMORE_SANITIZE="$sanitize" &&
        cmake --build "$root/$folder" -j "$jobs" "${targets[@]}"
}

# The sanitizers stop at the first fault. LeakSanitizer ignores what libX11
# keeps until exit (the game keeps Mesa's driver loaded so that its blocks
# stay reachable). AddressSanitizer does not follow the thread-local blocks
# of loaded libraries: its record of them sometimes held garbage ranges after
# Mesa ran, and the leak check then crashed at exit in about one run in fifty.
export_sanitizer_options() {
    export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:intercept_tls_get_addr=0
    export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}

# run_suite FOLDER: every test of that build, inside one virtual X server.
run_suite() {
    (cd "$root/$1" && bash "$root/tests/with-xvfb.sh" ctest --output-on-failure -j "$jobs")
}

# The page goes to build-web/; libraries, sources and build trees to build-web-cache/.
build_web() {
    install_packages "${web_packages[@]}"
    bash "$root/web/build.sh" "$root/build-web" "$root/build-web-cache"
}

run_web_test() {
    install_packages "${web_test_packages[@]}"
    if ! command -v npm >/dev/null; then
        install_packages npm
    fi
    bash "$root/tests/web/run.sh" "$root/build-web" "$root/build-web-cache/test-tools"
}

web() {
    build_web
    echo "setup: the page is in $root/build-web; serve it, for example with"
    echo "  python3 -m http.server 8000 --bind 127.0.0.1 --directory $root/build-web"
    echo "and open http://127.0.0.1:8000/ in a browser"
}

run_tests() {
    install_packages "${packages[@]}"
    local started=$SECONDS normal=failed sanitized=failed browser=failed
    if build build RelWithDebInfo OFF && run_suite build; then
        normal=passed
    fi
    if (export_sanitizer_options
        build build-asan Debug ON && run_suite build-asan); then
        sanitized=passed
    fi
    if (build_web && run_web_test); then
        browser=passed
    fi
    echo "setup: normal build $normal, sanitizer build $sanitized, browser build $browser ($((SECONDS - started)) s)"
    [ $normal = passed ] && [ $sanitized = passed ] && [ $browser = passed ]
}

play() {
    install_packages "${packages[@]}"
    build build RelWithDebInfo OFF pellamore grab-window
    cd "$root"
    if [ -n "${DISPLAY:-}" ]; then
        exec "$root/build/pellamore"
    fi
    echo "setup: there is no display (DISPLAY is not set), so the game cannot open a window here."
    echo "setup: running it for $preview_seconds seconds in a virtual X server instead;" \
        "its picture goes to build/pellamore.png"
    bash "$root/tests/with-xvfb.sh" bash "$root/setup.sh" preview-in-virtual-display
}

# Runs inside the virtual X server: the game, a picture of its window, and a
# normal end by SIGTERM.
preview() {
    cd "$root"
    rm -f build/pellamore.png
    build/pellamore &
    local game=$! grabbed=0 status=0
    build/tools/windowgrab/grab-window --pid $game --wait 60 --after $picture_after_seconds \
        Pellamore build/pellamore.png || grabbed=$?
    sleep $((preview_seconds - picture_after_seconds))
    kill -TERM $game 2>/dev/null || true
    wait $game || status=$?
    if [ $grabbed -eq 0 ]; then
        echo "setup: the picture of the game is in $root/build/pellamore.png"
    fi
    [ $status -eq 0 ] && [ $grabbed -eq 0 ]
}

case "${1:-}" in
    play) play ;;
    test) run_tests ;;
    web) web ;;
    preview-in-virtual-display) preview ;;
    *)
        echo "Usage: $0 play|test|web" >&2
        exit 2
        ;;
esac
