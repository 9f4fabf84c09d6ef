#!/bin/bash
# Builds Lua 5.1, zlib, libpng and FreeType for the browser from Debian's
# source packages, into PREFIX (include/ and lib/). A library already built
# there is kept. The sources come through a private apt sources list and
# lists folder, made from the machine's own Debian entries, so the machine's
# apt setup stays as it is.
#   web/build-libraries.sh PREFIX WORKFOLDER
set -euo pipefail

prefix=$1
work=$2
jobs=$(nproc 2>/dev/null || echo 2)
jobs=$((jobs > 8 ? 8 : jobs))
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
mkdir -p "$prefix/include" "$prefix/lib" "$work"

apt_options=()
fetch_sources() {
    local parts=$work/apt/sources.list.d lists=$work/apt/lists
    if [ ${#apt_options[@]} -eq 0 ]; then
        mkdir -p "$parts" "$lists/partial"
        # The machine's entries for the release itself, as entries for sources.
        local file
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            case $file in
                *.sources) awk -v RS= -v ORS='\n\n' -v release="$codename" '
                    $0 ~ ("(^|\n)Suites:([^\n]* )?" release "( |\n|$)") {
                        sub(/Types:[^\n]*/, "Types: deb-src")
                        sub(/Suites:[^\n]*/, "Suites: " release)
                        print
                    }' "$file" >"$parts/$(basename "$file")" ;;
                *) awk -v release="$codename" '$1 == "deb" {
                        for (i = 2; i <= NF; ++i) if ($i !~ /^\[/ && $i !~ /\]$/) break
                        if ($(i + 1) == release) { $1 = "deb-src"; print }
                    }' "$file" >"$parts/$(basename "$file" .list)-src.list" ;;
            esac
        done
        apt_options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$parts" -o Dir::State::Lists="$lists")
        apt-get -q "${apt_options[@]}" update >"$work/apt-update.log"
    fi
    # The release's own version: a security update's source may be gone.
    (cd "$work" && apt-get -q "${apt_options[@]}" source "$1/$codename" >"$work/source-$1.log" 2>&1)
}

# source_folder PACKAGE: the unpacked tree of the package (fetched once).
source_folder() {
    local found
    found=$(find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
    if [ -z "$found" ]; then
        fetch_sources "$1"
        found=$(find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
    fi
    echo "$found"
}

# archive NAME OBJECT-FOLDER SOURCE...: compiles the sources and packs lib/libNAME.a.
archive() {
    local name=$1 objects=$2
    shift 2
    mkdir -p "$objects"
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'emcc -O2 -w $CFLAGS -c "$1" -o "$2/$(basename "$1" .c).o"' _ {} "$objects"
    rm -f "$prefix/lib/lib$name.a"
    emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

if [ ! -f "$prefix/lib/libz.a" ]; then
    echo "web: building zlib"
    src=$(source_folder zlib)
    CFLAGS="-DHAVE_UNISTD_H -DHAVE_STDARG_H" archive z "$work/zlib-objects" "$src"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
    cp "$src"/zlib.h "$src"/zconf.h "$prefix/include/"
fi

if [ ! -f "$prefix/lib/libpng.a" ]; then
    echo "web: building libpng"
    src=$(source_folder libpng1.6)
    cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
    CFLAGS="-I$prefix/include" archive png "$work/png-objects" "$src"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
    cp "$src"/png.h "$src"/pngconf.h "$src"/pnglibconf.h "$prefix/include/"
fi

if [ ! -f "$prefix/lib/liblua5.1.a" ]; then
    echo "web: building Lua 5.1"
    src=$(source_folder lua5.1)
    # Debian's configuration names the multiarch folder for C modules, which a page never loads.
    echo '#define DEB_HOST_MULTIARCH "wasm32-emscripten"' >"$src/src/lua5.1-deb-multiarch.h"
    lua_sources=()
    for file in "$src"/src/*.c; do
        case $(basename "$file") in lua.c | luac.c | print.c) ;; *) lua_sources+=("$file") ;; esac
    done
    CFLAGS="-DLUA_USE_POSIX" archive lua5.1 "$work/lua-objects" "${lua_sources[@]}"
    mkdir -p "$prefix/include/lua5.1"
    cp "$src"/src/{lua.h,luaconf.h,lualib.h,lauxlib.h,lua5.1-deb-multiarch.h} "$prefix/include/lua5.1/"
    cp "$src"/etc/lua.hpp "$prefix/include/lua5.1/" 2>/dev/null || true
fi

if [ ! -f "$prefix/lib/libfreetype.a" ]; then
    echo "web: building FreeType"
    src=$(source_folder freetype)
    # Against the zlib above: FreeType's own copy would clash with its symbols.
    emcmake cmake -S "$src" -B "$work/freetype-build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >"$work/freetype-configure.log"
    cmake --build "$work/freetype-build" -j "$jobs" >"$work/freetype-build.log"
    cmake --install "$work/freetype-build" >"$work/freetype-install.log"
fi
