#pragma once

#include <cstdint>

// A hash of the files a game reads from its data, so that a replay can tell
// that it runs on other data than its recording did: the name, size and
// bytes of data/scripts/*.lua, and of every file in data/defs/ and
// data/images/, in byte order of their names (64-bit FNV-1a). Folders and
// files outside these, and whatever the settings point elsewhere, are left out.
std::uint64_t dataChecksum();
