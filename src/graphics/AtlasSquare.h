#pragma once

#include "graphics/TexCoords.h"

#include <string>

// One square to pack into the tile atlas: the image file and the top-left
// pixel of the square in it. The atlas fills in texCoords, a new record owned
// by the caller, or leaves none when the image cannot be loaded.
struct AtlasSquare {
    std::string imageName;
    float x = 0;
    float y = 0;
    TexCoords* texCoords = nullptr;
};
