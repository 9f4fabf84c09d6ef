#pragma once

// Texture coordinates of the four corners of a drawn rectangle, in the corner
// order of a quad: 0 top left, 1 bottom left, 2 top right, 3 bottom right.
struct TexCoords {
    struct Corner {
        float u;
        float v;
    };
    Corner corner[4];
};

// The coordinates of the pixel rectangle at (x, y), width by height, in a
// texture of textureWidth by textureHeight (y downward from the first row),
// optionally mirrored left to right. A new record owned by the caller, or
// none when x, y, width and height are all 0.
TexCoords* makeTexCoords(float x, float y, float width, float height, int textureWidth, int textureHeight,
                         bool mirrored);

// The smallest of 2, 4, 8, ... that is not below value.
int nextPowerOfTwo(int value);

// Whether the value is 1, 2, 4, 8, ...: the sides a texture may have.
inline bool isPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}
