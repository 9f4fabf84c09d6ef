#pragma once

#include <string>
#include <vector>

// One record of a map region: the tile type at a grid position and, for a
// tile drawn over a back tile, the back tile (0 when the record gives none,
// so the map's default tile lies under it).
struct RegionCell {
    int type;
    int x;
    int y;
    int backtype;
};

// The hand-made region "test" around the world origin, in the order its
// records are written.
std::vector<RegionCell> testRegion();

// The region's drawing, one text line per grid row from the top, and what
// its marks stand for; every other mark is the default tile.
const std::vector<std::string>& testRegionDrawing();

struct RegionMark {
    char mark;
    int type;
    int backtype;
};

const std::vector<RegionMark>& regionMarks();
