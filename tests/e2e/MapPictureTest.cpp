// What the real game shows of the map, read back from its window: the cells
// cover the background where the projection puts them, and a default tile the
// tile table lacks falls back to the empty tile, which shows the default image.
#include "Colour.h"
#include "GameFolder.h"
#include "GameProcess.h"
#include "RunningGameTest.h"

#include <gtest/gtest.h>

#include <array>

namespace {


const Colour background = {64, 110, 0};
const Colour red = {230, 20, 20};
const Colour blue = {20, 40, 230};
const Colour yellow = {240, 220, 30};

const int windowHeight = 600;

// The window pixel at a world position, with the camera at its start: the
// window's bottom-left corner is the world origin and y grows upward.
Colour worldPixel(const RgbImage& picture, int x, int y)
{
    const unsigned char* pixel = picture.at(x, windowHeight - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
}

// The anchor of a grid position for 64-pixel tiles.
struct Anchor {
    int x;
    int y;
};
Anchor anchorOf(int gx, int gy)
{
    return {(gx - gy) * 32, (gx + gy) * 16};
}

// Points inside the diamond around an anchor (half a tile wide, a quarter
// high), and points that lie on its neighbours.
const Anchor inside[] = {{0, 0}, {20, 0}, {-20, -4}, {0, 12}, {-6, -10}};
const Anchor onNeighbours[] = {{24, 12}, {-24, 12}, {24, -12}, {-24, -12}};

class MapPicture : public RunningGameTest {
protected:
    void writeGame(int defaultTile, const std::string& tileConfigs, const std::string& regionRecords)
    {
        folder.writeMinimalGame();
        folder.writeTileImage("data/images/default.png", 64, yellow);
        folder.writeTileImage("data/images/red.png", 64, red);
        folder.writeTileImage("data/images/blue.png", 64, blue);
        folder.write("data/defs/general.config",
                     "general = { general = { windows_width = 800, windows_height = 600, "
                     "maximum_frame_rate = 60, minimum_frame_rate = 30, images_path = \"data/images/\", "
                     "default_image_name = \"default.png\", map_tile_size = 64, map_default_tile = " +
                         std::to_string(defaultTile) + " } }\n");
        folder.write("data/defs/world.config", "tiles = {\n" + tileConfigs + "}\nmapregion = { test = { tiles = {\n" +
                                                   regionRecords + "} } }\n");
    }

    // Starts the game and waits until its window shows the map at `probe`.
    void startAndLook(Anchor probe, const Colour& expected)
    {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        ASSERT_TRUE(game.waitForPicture(
            [&](const RgbImage& shown) { return near(worldPixel(shown, probe.x, probe.y), expected); }, &picture))
            << game.report();
    }
};

TEST_F(MapPicture, CellsCoverTheBackgroundWhereTheProjectionPutsThem)
{
    writeGame(1,
              "[\"1\"] = { name = \"1\", image = \"red.png\", passability = 1 },\n"
              "[\"2\"] = { name = \"2\", image = \"blue.png\", passability = 1 },\n",
              "{ type = 2, x = 2, y = 1 }, { type = 2, x = 6, y = 2 },\n");
    const Anchor marked[] = {anchorOf(2, 1), anchorOf(6, 2)};
    ASSERT_EQ(marked[0].x, 32);
    ASSERT_EQ(marked[0].y, 48);
    startAndLook(marked[0], blue);

    for (const Anchor& anchor : marked) {
        for (const Anchor& d : inside)
            EXPECT_TRUE(near(worldPixel(picture, anchor.x + d.x, anchor.y + d.y), blue))
                << "inside the diamond at " << anchor.x + d.x << "," << anchor.y + d.y;
        for (const Anchor& d : onNeighbours)
            EXPECT_TRUE(near(worldPixel(picture, anchor.x + d.x, anchor.y + d.y), red))
                << "on a neighbour at " << anchor.x + d.x << "," << anchor.y + d.y;
    }

    // The first cells lie around the origin, so the lower left of the window
    // is covered and the upper right still shows the background.
    int uncovered = 0;
    for (int y = 0; y <= 290; y += 5)
        for (int x = 0; x <= 400; x += 5)
            uncovered += near(worldPixel(picture, x, y), background);
    EXPECT_EQ(uncovered, 0);
    for (int y = 360; y < 600; y += 5)
        for (int x = 520; x < 800; x += 5)
            ASSERT_TRUE(near(worldPixel(picture, x, y), background)) << x << "," << y;
}

TEST_F(MapPicture, ADefaultTileTheTableLacksShowsTheEmptyTile)
{
    // Ids 1 and 2 give the table three records with the empty one, so the
    // default id 3 is within its count, looked up and not found.
    writeGame(3,
              "[\"1\"] = { name = \"1\", image = \"red.png\", passability = 1 },\n"
              "[\"2\"] = { name = \"2\", image = \"blue.png\", passability = 1 },\n",
              "{ type = 2, x = 2, y = 1 },\n");
    startAndLook(anchorOf(4, 4), yellow);
    EXPECT_NE(game.output().find("3: Tile with id 3 not found.\n"), std::string::npos) << game.report();
    EXPECT_TRUE(near(worldPixel(picture, anchorOf(2, 1).x, anchorOf(2, 1).y), blue));
}

TEST_F(MapPicture, ADefaultTileAboveTheTableShowsTheEmptyTileSilently)
{
    writeGame(9, "[\"1\"] = { name = \"1\", image = \"red.png\", passability = 1 },\n", "{ type = 1, x = 2, y = 1 },\n");
    startAndLook(anchorOf(4, 4), yellow);
    EXPECT_EQ(game.output().find("not found"), std::string::npos) << game.report();
    EXPECT_TRUE(near(worldPixel(picture, anchorOf(2, 1).x, anchorOf(2, 1).y), red));
}

} // namespace
