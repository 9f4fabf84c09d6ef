/*
 * Turns pixel rectangles into fractions of a texture's size, and rounds sizes up to powers of two.
 */
#include "graphics/TexCoords.h"

TexCoords* makeTexCoords(float x, float y, float width, float height, int textureWidth, int textureHeight,
                         bool mirrored)
{
    // A zero size away from the origin still makes a record.
    if (x == 0 && y == 0 && width == 0 && height == 0)
        return nullptr;
    const float uLeft = x / textureWidth;
    const float uRight = (x + width) / textureWidth;
    const float vTop = y / textureHeight;
    const float vBottom = (y + height) / textureHeight;
    // Mirroring swaps only u: x 32 and width 32 in a texture 128 wide give left 0.5, right 0.25.
    const float left = mirrored ? uRight : uLeft;
    const float right = mirrored ? uLeft : uRight;
    TexCoords* texCoords = new TexCoords();
    texCoords->corner[0] = {left, vTop};
    texCoords->corner[1] = {left, vBottom};
    texCoords->corner[2] = {right, vTop};
    texCoords->corner[3] = {right, vBottom};
    return texCoords;
}

int nextPowerOfTwo(int value)
{
    // Stops at 2^30 so that a huge value cannot overflow into a negative size.
    int power = 2;
    while (power < value && power < (1 << 30))
        power <<= 1;
    return power;
}
