#pragma once

#include "graphics/Color.h"
#include "graphics/Image.h"
#include "graphics/TexCoords.h"

#include <cstddef>
#include <memory>

// The four corners of a drawn rectangle (0 top left, 1 bottom left, 2 top
// right, 3 bottom right; y grows upward) and its depth.
struct Quad {
    struct Corner {
        float x;
        float y;
    };
    Corner corner[4] = {};
    float z = 0;
};

// A retained rectangle drawn by endFrame while it is managed and visible.
// Made only by the sprite creation operations of Graphics and freed with
// destroySprite (destroyTextSprite for text sprites).
struct Sprite {
    Sprite() = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void setSize(float width, float height);
    void moveTo(float x, float y);
    void setPosition(float x, float y, float z);

    Image* image = nullptr;         // not owned, unless it is ownedImage
    Quad quad;
    TexCoords* texCoords = nullptr; // owned unless it belongs to a frame set
    Color* color = &ownColor;       // the image's colour when there is an image
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    bool visible = true;
    bool centred = false;
    bool screenFixed = true;

    Color ownColor;
    std::unique_ptr<Image> ownedImage; // the copy a sprite made from an image name keeps

private:
    friend class Graphics;
    static constexpr std::size_t unmanaged = static_cast<std::size_t>(-1);
    // Its place in the managed list, so that destroying it needs no search.
    std::size_t managedSlot = unmanaged;
};
