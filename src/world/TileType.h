#pragma once

#include "graphics/TileQuad.h"

// One tile type, a plain value: the map places copies of it, which share the
// atlas image and the texture coordinates of the table's record. In the table
// x and y are the top-left pixel of the tile's square in its image; in a
// placed copy, the bottom-left corner of the drawn square in the world.
struct TileType : TileQuad {
    static const int imageNameLength = 64;

    int id = 0;
    char imageName[imageNameLength + 1] = {};
};
