#pragma once

#include "config/LuaScript.h"

// One record of a map region's `tiles` list as the map applies it: records
// in list order each set the ground tile of their cell, and those whose tile
// type has `backing` set its back tile too.
struct RegionRecord {
    int gx = 0;
    int gy = 0;
    int ground = 0; // tile id
    bool setsBack = false;
    int back = 0; // back tile id, when setsBack
};

// The record as the map takes it: numbers within their fields' ranges, the
// back tile `map_default_tile` when none is given. False for a record
// without `type`, which the map skips.
bool readRegionRecord(const NumberRecord& record, RegionRecord* out);
