// Checks the generated tile art against what the map needs of it, and that
// the committed images are what the generator draws.

#include "Artwork.h"
#include "Diamond.h"
#include "Generated.h"
#include "OutputFiles.h"
#include "Pictures.h"
#include "Png.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace {

struct NamedPicture {
    const char* name;
    Raster (*draw)();
};

const NamedPicture groundPictures[] = {
    {"grass", grassPicture},          {"dark grass", darkGrassPicture},         {"light grass", lightGrassPicture},
    {"dry grass", dryGrassPicture},   {"dirt path", dirtPathPicture},           {"stony ground", stonyGroundPicture},
    {"sand", sandPicture},            {"shallow water", shallowWaterPicture}, {"deep water", deepWaterPicture},
    {"missing art", missingArtPicture},
};

const NamedPicture standingPictures[] = {{"flowers", flowersPicture}, {"tall grass", tallGrassPicture},
                                         {"reeds", reedsPicture},     {"pebbles", pebblesPicture},
                                         {"rock", rockPicture}};

// The picture placed at its own cell and its eight neighbours, as the map
// places them; the centre cell's square has its top-left pixel at
// (tileSize, tileSize).
Raster tiledAround(const Raster& picture)
{
    Raster canvas(3 * tileSize, 3 * tileSize);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            canvas.drawOver(picture, tileSize + (i - j) * tileSize / 2, tileSize - (i + j) * tileSize / 4);
    return canvas;
}

float difference(const Rgba& a, const Rgba& b)
{
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

} // namespace

TEST(ArtGroundPictures, FillTheDiamondAndJoinNeighboursWithoutGapsOrSeams)
{
    for (const NamedPicture& ground : groundPictures) {
        SCOPED_TRACE(ground.name);
        const Raster picture = ground.draw();
        ASSERT_EQ(picture.width(), tileSize);
        ASSERT_EQ(picture.height(), tileSize);
        int wrong = 0;
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x)
                wrong += picture.at(x, y).a != (insideDiamond(x, y) ? 1.0f : 0.0f);
        EXPECT_EQ(wrong, 0) << "pixels not opaque inside the diamond or not clear outside it";

        // The bottom half of the centre square is covered by the centre cell
        // and its four edge neighbours: no pixel may show through.
        const Raster tiled = tiledAround(picture);
        int holes = 0;
        for (int y = tileSize + tileSize / 2; y < 2 * tileSize; ++y)
            for (int x = tileSize; x < 2 * tileSize; ++x)
                holes += tiled.at(x, y).a < 1;
        EXPECT_EQ(holes, 0);

        // Neighbouring pixels differ no more across an edge between two
        // cells than inside one cell.
        float across = 0;
        float inside = 0;
        int acrossCount = 0;
        int insideCount = 0;
        for (int y = tileSize + tileSize / 2; y < 2 * tileSize; ++y)
            for (int x = tileSize; x < 2 * tileSize - 1; ++x) {
                const float step = difference(tiled.at(x, y), tiled.at(x + 1, y));
                const bool sameCell =
                    insideDiamond(x - tileSize, y - tileSize) == insideDiamond(x + 1 - tileSize, y - tileSize);
                (sameCell ? inside : across) += step;
                ++(sameCell ? insideCount : acrossCount);
            }
        ASSERT_GT(acrossCount, 0);
        EXPECT_LT(across / acrossCount, 1.5f * inside / insideCount + 0.01f);
    }
}

TEST(ArtStandingPictures, LeaveTheGroundClearAndStayAboveTheLowerNeighbours)
{
    for (const NamedPicture& standing : standingPictures) {
        SCOPED_TRACE(standing.name);
        const Raster picture = standing.draw();
        int clearInside = 0;
        int drawn = 0;
        int belowEdges = 0;
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x) {
                const bool inside = insideDiamond(x, y);
                const float alpha = picture.at(x, y).a;
                clearInside += inside && alpha == 0;
                drawn += alpha > 0;
                // Cells lower on screen are drawn later and would cut
                // anything in the bottom half outside the diamond.
                belowEdges += !inside && y >= tileSize * 3 / 4 && alpha > 0;
            }
        EXPECT_GT(clearInside, 0) << "the back tile must show through";
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(belowEdges, 0);
    }
}

TEST(ArtFiles, TileImagesHavePowerOfTwoSizesAndTheDefaultImageIsOne)
{
    std::set<std::string> names;
    for (const PictureFile& file : pictureFiles()) {
        const Raster sheet = sheetOf(file);
        EXPECT_EQ(sheet.width() & (sheet.width() - 1), 0) << file.name;
        EXPECT_EQ(sheet.height() & (sheet.height() - 1), 0) << file.name;
        names.insert(file.name);
    }
    EXPECT_EQ(names.count("default.png"), 1u);
}

TEST(ArtCommittedImages, MatchWhatTheGeneratorDraws)
{
    // Named after the process: test runs of two builds may share the folder.
    const std::string scratch = ::testing::TempDir() + "artgen-drawn-" + std::to_string(getpid()) + ".png";
    for (const ImageFile& file : imageFiles()) {
        SCOPED_TRACE(file.name);
        // Through a file of its own, so that both sides are quantised alike.
        ASSERT_TRUE(writePng(generatedImage(file.name), scratch));
        const std::optional<Raster> drawn = readPng(scratch);
        const std::optional<Raster> committed = readPng(std::string(ARTGEN_DATA_DIR) + "/images/" + file.name);
        ASSERT_TRUE(drawn && committed);
        ASSERT_EQ(committed->width(), drawn->width());
        ASSERT_EQ(committed->height(), drawn->height());
        int differing = 0;
        for (int y = 0; y < drawn->height(); ++y)
            for (int x = 0; x < drawn->width(); ++x) {
                const Rgba& a = drawn->at(x, y);
                const Rgba& b = committed->at(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(differing, 0) << "run the build target \"art\" and commit the images it draws";
    }
    std::remove(scratch.c_str());
}
