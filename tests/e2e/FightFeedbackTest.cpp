// The shipped hero and the shipped look of the fight in the real game, with a
// real press of space: at one body length from a creature the press hits it
// and a health bar shows over it; with nothing in reach "miss" shows over the
// hero, and no bar.
#include "Colour.h"
#include "KeyInput.h"
#include "RunningGameTest.h"
#include "TextMatch.h"

#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// As the shipped look draws them: the bar's fill, and "miss" in bold 12.
const Colour barColour = {214, 52, 40};
const Colour groundColour = {40, 160, 40};

const Font& lookFont()
{
    static Font font;
    static const bool loaded = font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12);
    EXPECT_TRUE(loaded);
    return font;
}

// A creature of the shipped wolf's picture that never moves and never
// reaches the hero, so only the hero's press can start a fight.
const char* const creatureDefinitions = R"(
entity = {
    post = { name = "post", meeting = 1, hp = 60, damage = 8, speed = 0,
             image = "wolf.png", width = 191, height = 191, imagecols = 4, imagerows = 8,
             animation = { down = { 0, 4 } } },
    player = { name = "hero", meeting = 0 },
}
)";

// The hero in the middle of the window, the creature that far to its right.
std::string startScript(int distance)
{
    return "LoadAllConfigs('player')\n"
           "SetCameraTarget(CreateUnit(1, 0, 0))\n"
           "LoadAllConfigs('units')\n"
           "CreateUnit(2, " +
           std::to_string(distance) +
           ", 0)\n"
           "LoadAllConfigs('defs')\n";
}

// Pixels of the bar's fill within an area of the grab.
int barPixels(const RgbImage& picture, const Area& area)
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            count += near(picture.at(x, y), barColour);
    return count;
}

bool showsGround(const RgbImage& picture)
{
    return near(picture.at(20, picture.height - 20), groundColour);
}

// Over the hero, from its head up to where a text has risen.
const Area overHero = {340, 190, 120, 100};

class FightFeedback : public RunningGameTest {
protected:
    // The game with the creature that far, started, and one press of space.
    void pressSpaceAt(int distance)
    {
        folder.writeMinimalGame();
        for (const char* file : {"data/defs/hero.player", "data/defs/interface.defs", "data/images/hero.png",
                                 "data/images/wolf.png"})
            folder.copyFromSource(file);
        // The shipped look, but texts and bars that stay and do not fade, so
        // that a busy machine's slow grabs still see them.
        std::ifstream shipped(folder.full("data/defs/interface.defs"));
        std::string look((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        for (const char* field : {"textshow = ", "barshow = ", "fade = "}) {
            const std::size_t at = look.find(field);
            ASSERT_NE(at, std::string::npos) << field;
            const std::size_t end = look.find(',', at);
            look.replace(at, end - at, std::string(field) + (std::string(field) == "fade = " ? "0" : "600000"));
        }
        folder.write("data/defs/interface.defs", look);
        folder.writeTileImage("data/images/ground.png", 64, groundColour);
        folder.write("data/defs/world.config",
                     "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 } }\n"
                     "bindings = { game = { keys = { space = 'attack' } } }\n");
        folder.write("data/defs/creatures.units", creatureDefinitions);
        folder.write("data/scripts/init.lua", startScript(distance));
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        ASSERT_TRUE(game.waitForPicture(showsGround, &picture)) << game.report();
        EXPECT_EQ(barPixels(picture, {0, 0, picture.width, picture.height}), 0) << "no bar before a hit";
        waitBeforeKeys();
        ASSERT_TRUE(sendKeys(game, "key", "space"));
    }
};

// The shipped hero's figure is some 55 pixels tall and its frame 67 wide;
// without the reach of its definition the press would reach 42 pixels.
TEST_F(FightFeedback, APressAtOneBodyLengthHitsAndTheCreaturesHealthShowsOverIt)
{
    ASSERT_NO_FATAL_FAILURE(pressSpaceAt(70));
    // The creature stands at 470, 300 in the window; its bar over its head.
    const Area overCreature = {440, 240, 60, 50};
    EXPECT_TRUE(game.waitForPicture([&](const RgbImage& p) { return barPixels(p, overCreature) > 40; }, &picture))
        << "a health bar over the creature\n" << game.report();
    EXPECT_FALSE(findText(picture, lookFont(), "miss", overHero).found());
}

TEST_F(FightFeedback, APressWithNothingInReachShowsMissOverTheHero)
{
    ASSERT_NO_FATAL_FAILURE(pressSpaceAt(200));
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return findText(p, lookFont(), "miss", overHero).found(); },
                                    &picture))
        << game.report();
    EXPECT_EQ(barPixels(picture, {0, 0, picture.width, picture.height}), 0) << "nobody was hurt";
}

} // namespace
