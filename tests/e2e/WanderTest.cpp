// A creature of the real game whose first wander target lies behind a wall
// of rock: it walks up to the wall, is thrown back by it for a while, gives
// the walk up and wanders on elsewhere, as its pixels in the window show.
#include "Colour.h"
#include "RunningGameTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

const Colour creatureColour = {230, 30, 210};
const Colour groundColour = {40, 160, 40};
const Colour rockColour = {120, 120, 120};

// Open ground wherever the map has cells (the lower left of the window at
// the start), but for two staggered columns of rock cells anchored at x = 384
// and 416, which close the strip between them from the bottom of the window
// to its top; their diamonds' tips reach out to x = 352.
std::string worldConfig()
{
    std::string wall;
    for (int sum = -4; sum <= 44; ++sum) {
        const int across = sum % 2 == 0 ? 12 : 13; // gx - gy
        wall += "{ type = 2, x = " + std::to_string((sum + across) / 2) +
                ", y = " + std::to_string((sum - across) / 2) + " },\n";
    }
    return "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 },\n"
           "          [\"2\"] = { name = \"2\", image = \"rock.png\", passability = 0 } }\n"
           "mapregion = { test = { tiles = {\n" +
           wall + "} } }\n";
}

// It walks 200 pixels a second and looks the same in every direction.
const char* const unitDefinitions = R"(
entity = { walker = { meeting = 1, name = "walker", image = "creature.png", width = 32, height = 32,
                      imagecols = 2, imagerows = 1, hp = 10, speed = 200, damage = 1,
                      animation = { down = { 0, 1 }, leftdown = { 0, 1 }, left = { 0, 1 }, leftup = { 0, 1 },
                                    up = { 0, 1 }, rightup = { 0, 1 }, right = { 0, 1 }, rightdown = { 0, 1 } } } }
)";

// Drawn from the unseeded generator, after the one draw that picks the
// creature's definition, its first target lies 136 pixels to the right and
// 27 down, beyond the rock; the next one, 35 to the left and 143 down, on
// open ground.
const char* const unitScript = "LoadAllConfigs('units')\n"
                               "CreateUnit(2, 250, 235)\n";

struct Spot {
    double x = -1;
    double y = -1;
};

// The middle of the creature's pixels in the window; (-1, -1) without any.
Spot creatureSpot(const RgbImage& picture)
{
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (near(picture.at(x, y), creatureColour)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    return count ? Spot{sumX / count, sumY / count} : Spot{};
}

using Wander = RunningGameTest;

TEST_F(Wander, ACreatureThrownBackByRockGivesItsWalkUpAndMovesOn)
{
    // The clock stands still, so night never darkens the creature's colour.
    folder.writeMinimalGame("day_length = 0,\n");
    folder.writeImage("data/images/creature.png", 64, 32, creatureColour);
    folder.writeTileImage("data/images/ground.png", 64, groundColour);
    folder.writeTileImage("data/images/rock.png", 64, rockColour);
    folder.write("data/defs/world.config", worldConfig());
    folder.write("data/defs/creatures.units", unitDefinitions);
    folder.write("data/scripts/init.lua", unitScript);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();

    // The view starts with the world origin at the bottom-left corner: the
    // creature starts at window (250, 365) and walks down to row 390 and
    // along it to a tip of the rock, which reaches out to x 352 there.
    Spot atWall;
    ASSERT_TRUE(game.waitForPicture(
        [&](const RgbImage& p) {
            atWall = creatureSpot(p);
            return atWall.x > 330 && atWall.y < 450;
        },
        &picture))
        << "the creature never reached the rock\n"
        << game.report();
    const auto reached = std::chrono::steady_clock::now();
    EXPECT_LT(atWall.x, 360) << "the rock throws it back";

    // Stopped for a second, it wanders on at its next action, a second later
    // at most: down and to the left, away from the rock.
    Spot movedOn;
    EXPECT_TRUE(game.waitForPicture(
        [&](const RgbImage& p) {
            movedOn = creatureSpot(p);
            return movedOn.x >= 0 && std::hypot(movedOn.x - atWall.x, movedOn.y - atWall.y) > 30;
        },
        &picture))
        << "still at " << movedOn.x << "," << movedOn.y << " since " << atWall.x << "," << atWall.y;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - reached).count();
    // Game time runs with the clock; the margin is for grabs on a busy machine.
    EXPECT_LT(seconds, 5.0);
    EXPECT_LT(movedOn.x, atWall.x);
    EXPECT_GT(movedOn.y, atWall.y) << "window rows grow downward";
}

} // namespace
