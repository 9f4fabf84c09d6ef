// The running game reads its data again in place: saving a file of the
// configs folder (with live_reload on) or pressing F5 changes the ground's
// tiles and moves a widget while the player and the view stay where they
// are; a file with a Lua error or with a finding of the data checker is not
// taken: the old look stays, the findings show in the game's window and on
// the console, and fixing the file applies it and hides them.
#include "Colour.h"
#include "GameFolder.h"
#include "KeyInput.h"
#include "RunningGameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const Colour groundColour = {40, 160, 40};
const Colour waterColour = {40, 60, 200};
const Colour playerColour = {230, 30, 210};
const Colour markerColour = {250, 140, 20};
const Colour findingsColour = {250, 230, 40};

std::string worldConfig(const std::string& tileImage, const std::string& tileExtra = "")
{
    return "tiles = { [\"1\"] = { name = \"1\", image = \"" + tileImage + "\", passability = 1" + tileExtra +
           " } }\n"
           "mapregion = { test = { tiles = { { x = 0, y = 0, type = 1 } } } }\n"
           "bindings = { game = { keys = { f5 = \"reload\", esc = \"exit\" } } }\n";
}

std::string interfaceDefs(int markerX)
{
    return "widget = {\n"
           "    marker = { type = 1, name = \"marker\", x = " + std::to_string(markerX) +
           ", y = 20, width = 64, height = 64, bgimage = \"marker.png\" },\n"
           "    reloadfindings = { type = 2, name = \"reloadfindings\", width = 256, height = 64,\n"
           "                       bgimage = \"findings.png\", font = \"DejaVuSans\", fontsize = 10,\n"
           "                       fontcolor = { 0, 0, 0 } },\n"
           "}\n";
}

const char* const unitDefinitions = R"(
entity = { walker = { meeting = 1, name = "walker", image = "player.png", width = 64, height = 64,
                      imagecols = 1, imagerows = 1, hp = 10, speed = 200, damage = 1,
                      animation = { down = { 0, 1 }, leftdown = { 0, 1 }, left = { 0, 1 }, leftup = { 0, 1 },
                                    up = { 0, 1 }, rightup = { 0, 1 }, right = { 0, 1 }, rightdown = { 0, 1 } } } }
plant = { bush = { meeting = 1, name = "bush", image = "player.png", width = 64, height = 64,
                   imagecols = 1, imagerows = 1, hp = 5, nutritive = 3 } }
corpse = { body = { meeting = 1, name = "body", image = "player.png", width = 64, height = 64,
                    imagecols = 1, imagerows = 1, nutritive = 3 } }
)";

const char* const startScript = "LoadAllConfigs('defs')\n"
                                "SetCameraTarget(CreateUnit(1, 0, 0))\n"
                                "LoadWidget('marker')\n"
                                "LoadWidget('reloadfindings')\n";

// Where the pixels of a colour lie in the grab: their mean position and count.
struct Spot {
    double x = -1;
    double y = -1;
    int count = 0;
};

Spot spotOf(const RgbImage& picture, const Colour& colour)
{
    Spot spot;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (near(picture.at(x, y), colour)) {
                sumX += x;
                sumY += y;
                ++spot.count;
            }
    if (spot.count > 0) {
        spot.x = sumX / spot.count;
        spot.y = sumY / spot.count;
    }
    return spot;
}

// The ground at two places away from the units and the widgets.
bool groundIs(const RgbImage& picture, const Colour& colour)
{
    return near(picture.at(100, 450), colour) && near(picture.at(700, 520), colour);
}

// The panel of findings is 256 by 64 pixels; its text covers part of it.
bool showsFindings(const RgbImage& picture)
{
    return spotOf(picture, findingsColour).count > 256 * 64 / 2;
}

class Reload : public RunningGameTest {
protected:
    void startGame(int liveReload)
    {
        folder.writeMinimalGame("live_reload = " + std::to_string(liveReload) + ",\n");
        folder.writeTileImage("data/images/ground.png", 64, groundColour);
        folder.writeTileImage("data/images/water.png", 64, waterColour);
        folder.writeImage("data/images/player.png", 64, 64, playerColour);
        folder.writeImage("data/images/marker.png", 64, 64, markerColour);
        folder.writeImage("data/images/findings.png", 256, 64, findingsColour);
        folder.write("data/defs/world.config", worldConfig("ground.png"));
        folder.write("data/defs/units.defs", unitDefinitions);
        folder.write("data/defs/interface.defs", interfaceDefs(600));
        folder.write("data/scripts/init.lua", startScript);
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        ASSERT_TRUE(game.waitForPicture(
            [](const RgbImage& p) { return groundIs(p, groundColour) && spotOf(p, markerColour).count > 0; },
            &picture))
            << game.report();
        player = spotOf(picture, playerColour);
        marker = spotOf(picture, markerColour);
        ASSERT_GT(player.count, 0);
        EXPECT_FALSE(showsFindings(picture)) << "the panel of findings starts hidden";
    }

    // The player's creature is drawn where it was: neither it nor the view moved.
    void expectPlayerInPlace(const RgbImage& shown) const
    {
        const Spot now = spotOf(shown, playerColour);
        EXPECT_NEAR(now.x, player.x, 1.0);
        EXPECT_NEAR(now.y, player.y, 1.0);
    }

    Spot player;
    Spot marker;
};

TEST_F(Reload, SavingAFileChangesTilesAndWidgetsInPlace)
{
    ASSERT_NO_FATAL_FAILURE(startGame(1));
    folder.write("data/defs/world.config", worldConfig("water.png"));
    folder.write("data/defs/interface.defs", interfaceDefs(650));
    EXPECT_TRUE(game.waitForPicture(
        [this](const RgbImage& p) {
            return groundIs(p, waterColour) && std::fabs(spotOf(p, markerColour).x - (marker.x + 50)) < 1.0;
        },
        &picture))
        << game.report();
    expectPlayerInPlace(picture);
    EXPECT_FALSE(showsFindings(picture));
    EXPECT_TRUE(game.waitForOutput("Data reloaded")) << game.report();
}

// Each broken file is saved, F5 pressed, and its finding must show while the
// old ground stays; the file is then fixed and F5 applies it.
struct BrokenFile {
    const char* name;
    std::string world;
    const char* finding; // the line the checker prints, as the console shows it
};

TEST_F(Reload, F5RefusesBrokenFilesUntilTheyAreFixed)
{
    ASSERT_NO_FATAL_FAILURE(startGame(0));
    const BrokenFile broken[] = {
        {"a Lua syntax error", worldConfig("water.png") + "tiles = {\n",
         "data/defs/world.config:5: unexpected symbol near '<eof>'; the game takes nothing from this file."},
        {"a field the checker does not know", worldConfig("water.png", ", colour = 3"),
         "data/defs/world.config:1: `colour`: unknown field of a tile; the game ignores it."},
    };
    waitBeforeKeys();
    for (const BrokenFile& file : broken) {
        SCOPED_TRACE(file.name);
        folder.write("data/defs/world.config", file.world);
        ASSERT_TRUE(sendKeys(game, "key", "F5"));
        EXPECT_TRUE(game.waitForOutput(file.finding)) << game.report();
        EXPECT_TRUE(game.waitForPicture(showsFindings, &picture)) << game.report();
        EXPECT_TRUE(groundIs(picture, groundColour)) << "the old tiles stay";
        expectPlayerInPlace(picture);
    }
    folder.write("data/defs/world.config", worldConfig("water.png"));
    ASSERT_TRUE(sendKeys(game, "key", "F5"));
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return groundIs(p, waterColour) && !showsFindings(p); },
                                    &picture))
        << game.report();
    expectPlayerInPlace(picture);
}

} // namespace
