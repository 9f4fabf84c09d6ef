#pragma once

#include "graphics/Image.h"
#include "graphics/TexCoords.h"

// One square of the tile batch: the rectangle it covers (x and y its
// bottom-left corner), its depth, and the part of a texture it shows.
struct TileQuad {
    float x = 0;
    float y = 0;
    float z = 0;
    float width = 0;
    float height = 0;
    Image* image = nullptr;         // not owned
    TexCoords* texCoords = nullptr; // not owned
};
