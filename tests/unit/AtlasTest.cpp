/*
 * Checks how tiles are packed into one texture, first as plain arithmetic and then in pixels. The
 * AtlasLayout tests call layoutAtlas alone and need no window. The BuiltAtlas tests write small
 * PNG files to a scratch folder, let Graphics build an atlas from a list of squares, read the
 * texture back from OpenGL and compare it cell by cell. They also check the texture coordinates
 * that the build leaves in each record, which the Tiles helper frees.
 */
#include "PngFixture.h"
#include "TestSupport.h"

#include "config/Settings.h"
#include "graphics/AtlasLayout.h"
#include "graphics/Graphics.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The expected sides are powers of two with room for the grid: five tiles of 48 take 240 by 48
// pixels and get 256 by 64, and 17 tiles of 32 in rows of 8 take three rows, 96 pixels, and get a
// height of 128.
TEST(AtlasLayout, SizesAndRowsFollowTheTileCount)
{
    const struct {
        int tileSize, count;
        int width, height, tilesPerRow, rows;
    } cases[] = {
        {32, 10, 128, 128, 4, 3},
        {48, 5, 256, 64, 5, 1},
        {32, 1, 32, 32, 1, 1},
        {20, 1, 32, 32, 1, 1},
        {32, 16, 128, 128, 4, 4}, // exactly full
        {32, 9, 128, 128, 4, 3},  // three rows used, the rest left over
        {32, 17, 256, 128, 8, 3},
    };
    for (const auto& c : cases) {
        const AtlasLayout layout = layoutAtlas(c.tileSize, c.count);
        EXPECT_EQ(layout.width, c.width) << c.count << " of " << c.tileSize;
        EXPECT_EQ(layout.height, c.height) << c.count << " of " << c.tileSize;
        EXPECT_EQ(layout.tilesPerRow, c.tilesPerRow) << c.count << " of " << c.tileSize;
        EXPECT_EQ(layout.rows, c.rows) << c.count << " of " << c.tileSize;
    }
}

// An empty layout has zero width and no tiles per row. The cases include products of size and
// count that overflow an int, and a zero for either.
TEST(AtlasLayout, LayoutsBeyondTheLargestTextureAreEmpty)
{
    const struct {
        int tileSize, count;
    } cases[] = {{1 << 30, 1}, {2147483647, 2}, {1024, 257}, {0, 4}, {64, 0}, {2, 2147483647}};
    for (const auto& c : cases) {
        const AtlasLayout layout = layoutAtlas(c.tileSize, c.count);
        EXPECT_EQ(layout.width, 0) << c.count << " of " << c.tileSize;
        EXPECT_EQ(layout.tilesPerRow, 0) << c.count << " of " << c.tileSize;
    }
    // The limit from its other side: 256 tiles of 1024 still fit, with both sides at the maximum,
    // while 257 above do not.
    const AtlasLayout largest = layoutAtlas(1024, 256);
    EXPECT_EQ(largest.width, AtlasLayout::maximumSide);
    EXPECT_EQ(largest.height, AtlasLayout::maximumSide);
}

// Ten tiles of 32 lie four to a row, so index 5 is row 1, column 1, at (32, 32), and index 9 is
// row 2, column 1, at (32, 64).
TEST(AtlasLayout, CellsFillRowsFromTheTopLeft)
{
    const AtlasLayout layout = layoutAtlas(32, 10);
    EXPECT_EQ(layout.cellX(0), 0);
    EXPECT_EQ(layout.cellY(0), 0);
    EXPECT_EQ(layout.cellX(3), 96);
    EXPECT_EQ(layout.cellY(3), 0);
    EXPECT_EQ(layout.cellX(5), 32);
    EXPECT_EQ(layout.cellY(5), 32);
    EXPECT_EQ(layout.cellX(9), 32);
    EXPECT_EQ(layout.cellY(9), 64);
}

// ---- built atlases, read back from the texture ----

const Rgba red{255, 0, 0, 255};
// Half transparent, to tell copying from blending: blended by its alpha onto a clear texture, the
// blue would read back as about 128 instead of 255.
const Rgba halfBlue{0, 0, 255, 128};
const Rgba green{0, 255, 0, 255};
const Rgba clear{0, 0, 0, 0};

// Owns the texture coordinates that a build stores in its records. A copy made after a build would
// delete them a second time, so pass the records by reference. Tiles without coordinates hold
// null, which delete ignores.
struct Tiles {
    explicit Tiles(int count) : records(count) {}
    ~Tiles()
    {
        for (AtlasSquare& square : records)
            delete square.texCoords;
    }
    // The index must be below the count given at construction. Call this before the build, since
    // it resets the coordinates to null without freeing them.
    void add(int index, const char* imageName, float x, float y) { records[index] = {imageName, x, y, nullptr}; }
    std::vector<AtlasSquare> records;
};

class BuiltAtlas : public ::testing::Test {
protected:
    // The window comes first, as textures need an OpenGL context. Both settings are set again for
    // each test, so a default image chosen by one does not reach the next; the name set here has
    // no file behind it.
    void SetUp() override
    {
        openTestWindow();
        settings.images_path = scratch.path() + "/images/";
        settings.default_image_name = "missing-default.png";
    }

    std::vector<Rgba> readAtlas(const Image& atlas)
    {
        std::vector<Rgba> pixels(atlas.width * atlas.height);
        // glGetTexImage reads whichever texture is bound, and writes width times height pixels of
        // four bytes into the buffer, which must already have that size.
        glBindTexture(GL_TEXTURE_2D, atlas.textureName());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Counts the pixels of the square cell at (cellX, cellY) whose colour
    // differs from what expected gives for a column inside the cell.
    template <typename Expected>
    int mismatches(const std::vector<Rgba>& pixels, int atlasWidth, int cellX, int cellY, int size, Expected expected)
    {
        int count = 0;
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column)
                if (pixels[(cellY + row) * atlasWidth + cellX + column] != expected(column))
                    ++count;
        return count;
    }

    ScratchFolder scratch;
    CapturedOutput output;
};

// A 64 by 32 image: the left square red, the right one half-transparent blue.
void writePair(const std::string& path)
{
    std::vector<Rgba> pixels;
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 64; ++column)
            pixels.push_back(column < 32 ? red : halfBlue);
    ASSERT_TRUE(writePng(path, 64, 32, pixels));
}

// Four tiles of 32 make a 64 by 64 atlas, two to a row. Tile 1 has neither its own image nor a
// default, so it must be named in the output, leave its cell clear and get no coordinates.
TEST_F(BuiltAtlas, CopiesTheSquareAtEachTilesOffsetsWithItsAlpha)
{
    writePair(settings.images_path + "pair.png");
    Tiles tiles(4);
    tiles.add(0, "pair.png", 32, 0);
    tiles.add(1, "nothing.png", 0, 0);
    tiles.add(2, "pair.png", 0, 0);
    tiles.add(3, "pair.png", 48, 0); // half of the square lies outside the image
    output.start();
    const Image* atlas = Graphics::instance().buildAtlas(32, tiles.records);
    const std::string printed = output.stop();
    EXPECT_NE(printed.find("nothing.png"), std::string::npos) << printed;

    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width, 64);
    EXPECT_EQ(atlas->height, 64);
    ASSERT_NE(atlas->textureName(), 0u);

    const std::vector<Rgba> pixels = readAtlas(*atlas);
    EXPECT_EQ(mismatches(pixels, 64, 0, 0, 32, [](int) { return halfBlue; }), 0);
    EXPECT_EQ(mismatches(pixels, 64, 32, 0, 32, [](int) { return clear; }), 0);
    EXPECT_EQ(mismatches(pixels, 64, 0, 32, 32, [](int) { return red; }), 0);
    // From offset 48 only 16 columns remain of the 64 wide image, so columns 0 to 15 are blue and
    // the rest stay clear.
    EXPECT_EQ(mismatches(pixels, 64, 32, 32, 32, [](int column) { return column < 16 ? halfBlue : clear; }), 0);

    EXPECT_EQ(tiles.records[1].texCoords, nullptr);
    // Tile 2 fills the cell at (0, 32) of the 64 by 64 atlas: u runs from 0 to 0.5 and v from 0.5
    // to 1, from corner 0 at the top left to corner 3 at the bottom right.
    const TexCoords* third = tiles.records[2].texCoords;
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->corner[0].u, 0.0f);
    EXPECT_FLOAT_EQ(third->corner[0].v, 0.5f);
    EXPECT_FLOAT_EQ(third->corner[3].u, 0.5f);
    EXPECT_FLOAT_EQ(third->corner[3].v, 1.0f);
}

TEST_F(BuiltAtlas, MissingImagesShowTheDefaultImageAndUnusedCellsStayClear)
{
    std::vector<Rgba> square(32 * 32, green);
    ASSERT_TRUE(writePng(settings.images_path + "default.png", 32, 32, square));
    settings.default_image_name = "default.png";
    Tiles tiles(10);
    for (int i = 0; i < 10; ++i)
        tiles.add(i, i == 5 ? "pair.png" : "default.png", 0, 0); // pair.png does not exist here
    output.start();
    const Image* atlas = Graphics::instance().buildAtlas(32, tiles.records);
    output.stop();

    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width, 128);
    EXPECT_EQ(atlas->height, 128);
    const std::vector<Rgba> pixels = readAtlas(*atlas);
    const AtlasLayout layout = layoutAtlas(32, 10);
    // Goes past the ten tiles to all 16 cells of the 128 by 128 texture, so cells 10 to 15, the
    // unused fourth row among them, are checked to be clear.
    for (int i = 0; i < 16; ++i) {
        const Rgba expected = i < 10 ? green : clear;
        EXPECT_EQ(mismatches(pixels, 128, layout.cellX(i), layout.cellY(i), 32, [&](int) { return expected; }), 0)
            << "cell " << i;
    }
    // Tile 5 shows the default image but still gets its own cell, at (32, 32) of 128, hence 0.25
    // to 0.5 both ways.
    const TexCoords* sixth = tiles.records[5].texCoords;
    ASSERT_NE(sixth, nullptr);
    EXPECT_FLOAT_EQ(sixth->corner[0].u, 0.25f);
    EXPECT_FLOAT_EQ(sixth->corner[0].v, 0.25f);
    EXPECT_FLOAT_EQ(sixth->corner[3].u, 0.5f);
    EXPECT_FLOAT_EQ(sixth->corner[3].v, 0.5f);
}

// One call has a tile but no size, the other a size but no tiles; both give null, and the refused
// tile's record keeps its null coordinates.
TEST_F(BuiltAtlas, NothingIsBuiltWithoutTilesOrSize)
{
    Tiles tiles(1);
    tiles.add(0, "pair.png", 0, 0);
    EXPECT_EQ(Graphics::instance().buildAtlas(0, tiles.records), nullptr);
    std::vector<AtlasSquare> none;
    EXPECT_EQ(Graphics::instance().buildAtlas(32, none), nullptr);
    EXPECT_EQ(tiles.records[0].texCoords, nullptr);
}

} // namespace
