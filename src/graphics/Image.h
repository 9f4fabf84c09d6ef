#pragma once

#include "graphics/Color.h"

#include <memory>

// One texture as the rest of the program sees it. Copies share the texture
// handle: the texture exists once however many copies are handed out, and a
// freed texture reads as name 0 in every copy.
struct Image {
    std::shared_ptr<unsigned int> texture;
    int width = 0;
    int height = 0;
    Color color;

    unsigned int textureName() const { return texture ? *texture : 0; }
};
