#pragma once

#include "graphics/Image.h"
#include "graphics/TexCoords.h"

// One tile type, a plain value: the map places copies of it, which share the
// atlas image and the texture coordinates of the table's record.
struct TileType {
    static const int imageNameLength = 64;

    int id = 0;
    char imageName[imageNameLength + 1] = {};
    float x = 0; // in the table: left pixel of the square in its image; placed: left edge in the world
    float y = 0; // in the table: top pixel of the square in its image; placed: bottom edge in the world
    float z = 0;
    float width = 0;
    float height = 0;
    Image* image = nullptr;         // the atlas, not owned
    TexCoords* texCoords = nullptr; // owned by the tile table's record
};
