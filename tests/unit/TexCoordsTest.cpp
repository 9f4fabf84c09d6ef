/*
 * Checks how a pixel rectangle in a texture becomes four corner coordinates between 0 and 1, when
 * no coordinates are made at all, and how sizes round up to powers of two. The cases are tables of
 * inputs with results worked out by hand.
 */
#include "graphics/TexCoords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TexCoordsCase {
    float x, y, width, height;
    int textureWidth, textureHeight;
    bool mirrored;
    TexCoords::Corner expected[4]; // top left, bottom left, top right, bottom right
};

TEST(TexCoords, CornersFollowTheQuadOrderAndMirrorLeftToRight)
{
    // For x 32, y 8, 32 by 16 in a 128 by 32 texture, u runs from 32/128 = 0.25 to 64/128 = 0.5
    // and v from 8/32 = 0.25 to 24/32 = 0.75. Mirroring swaps the two u values and leaves v alone.
    const TexCoordsCase cases[] = {
        {0, 0, 16, 16, 64, 64, false, {{0, 0}, {0, 0.25f}, {0.25f, 0}, {0.25f, 0.25f}}},
        {0, 0, 16, 16, 64, 64, true, {{0.25f, 0}, {0.25f, 0.25f}, {0, 0}, {0, 0.25f}}},
        // A rectangle inside a non-square texture: v counts from the first row.
        {32, 8, 32, 16, 128, 32, false, {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.5f, 0.25f}, {0.5f, 0.75f}}},
        {32, 8, 32, 16, 128, 32, true, {{0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.25f}, {0.25f, 0.75f}}},
        // A zero-sized rectangle away from the origin still gets coordinates.
        {16, 0, 0, 0, 64, 64, false, {{0.25f, 0}, {0.25f, 0}, {0.25f, 0}, {0.25f, 0}}},
    };
    for (const TexCoordsCase& c : cases) {
        std::unique_ptr<TexCoords> coords(
            makeTexCoords(c.x, c.y, c.width, c.height, c.textureWidth, c.textureHeight, c.mirrored));
        ASSERT_NE(coords, nullptr);
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_FLOAT_EQ(coords->corner[corner].u, c.expected[corner].u)
                << "x " << c.x << " mirrored " << c.mirrored << " corner " << corner;
            EXPECT_FLOAT_EQ(coords->corner[corner].v, c.expected[corner].v)
                << "x " << c.x << " mirrored " << c.mirrored << " corner " << corner;
        }
    }
}

TEST(TexCoords, AllZeroRectangleHasNone)
{
    EXPECT_EQ(makeTexCoords(0, 0, 0, 0, 64, 64, false), nullptr);
    EXPECT_EQ(makeTexCoords(0, 0, 0, 0, 64, 64, true), nullptr);
}

TEST(TexCoords, NextPowerOfTwoIsNeverBelowTwo)
{
    // Exact powers stay as they are (32), others go up (33 to 64), and zero or negative values
    // give 2.
    const struct {
        int value;
        int expected;
    } cases[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {32, 32}, {33, 64}, {96, 128}, {144, 256}, {1025, 2048}};
    for (const auto& c : cases)
        EXPECT_EQ(nextPowerOfTwo(c.value), c.expected) << c.value;
}

} // namespace
