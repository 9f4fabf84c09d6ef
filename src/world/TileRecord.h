#pragma once

#include "config/LuaScript.h"
#include "config/Schema.h"

#include <optional>

// The records that place tiles, in the map region and in biomes: a tile id
// in "type" and, under a tile type with "backing", a back tile in
// "backtype" (map_default_tile when it is missing). Their numbers are taken
// within the ranges of the record's schema.

int recordValue(const SchemaType& schema, const NumberRecord& record, const char* key, int fallback);

// The back tile a record gives the tile type tileId; none when that type has
// no "backing", so the record leaves the back as it is.
std::optional<int> recordBackTile(const SchemaType& schema, const NumberRecord& record, int tileId);
