#pragma once

#include "config/LuaScript.h"

#include <optional>

// The records that place tiles, in the map region and in biomes: a tile id
// in "type" and, under a tile type with "backing", a back tile in
// "backtype" (map_default_tile when it is missing).

int recordValue(const IntRecord& record, const char* key, int fallback);

// The back tile a record gives the tile type tileId; none when that type has
// no "backing", so the record leaves the back as it is.
std::optional<int> recordBackTile(const IntRecord& record, int tileId);
