// The player's death with player_dies on, in the real game: the status
// panel bound to the player's creature keeps showing its last values, and
// the game runs on without touching the removed unit (the sanitizer build
// would report it on standard error).
#include "Colour.h"
#include "GameFolder.h"
#include "GameProcess.h"
#include "KeyInput.h"
#include "ShippedPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const Colour corpseColour = {240, 220, 30};

const std::string worldConfig = "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 } }\n";

// The player's creature dies of one blow. It is made while its definition
// is the only one with a weight; the later file takes that weight away, so
// the creature made next is the brute, which stands still beside the player
// and strikes back hard at every periodic action.
const std::string weakFields = R"(name = "weak", image = "player.png", width = 64, height = 64,
    imagecols = 2, imagerows = 1, hp = 1, speed = 0, damage = 1, animation = { down = { 0, 1 } })";
const std::string playerDefinition = "entity = { weak = { meeting = 1, " + weakFields + " } }\n";
const std::string unitDefinitions = "entity = { weak = { meeting = 0, " + weakFields + R"( },
    brute = { meeting = 1, name = "brute", image = "brute.png", width = 64, height = 64, imagecols = 2,
              imagerows = 1, hp = 1000, speed = 0, damage = 100, animation = { down = { 0, 1 } } } }
corpse = { bones = { meeting = 1, name = "bones", image = "corpse.png", width = 64, height = 64,
                     imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
)";

// The shipped panel, bound as the shipped start-up script binds it.
const char* const initScript = R"(LoadAllConfigs('player')
local player = CreateUnit(1, 0, 0)
SetCameraTarget(player)
LoadAllConfigs('units')
CreateUnit(2, 30, 0)
LoadAllConfigs('defs')
local panel = WidgetChildren(LoadWidget('pstats'))
for _, bar in ipairs({ { 'hp', 'hpmax' }, { 'exp', 'expmax' } }) do
    BindWidget(panel[bar[1]], player, bar[1])
    BindWidgetMaxBar(panel[bar[1]], player, bar[2])
end
for _, number in ipairs({ 'level', 'kills', 'days' }) do
    BindWidget(panel[number], player, number)
end
)";

// The panel's bars of hit points and experience, and its numbers.
bool showsTexts(const RgbImage& picture, const char* hp, const char* exp)
{
    using namespace shippedPanel;
    const Font& font = interfaceFont(9);
    for (const char* number : {"Level 1", "Kills 0", "Days 0"})
        if (!findText(picture, font, number, numberRow).found())
            return false;
    return findText(picture, font, hp, hpRow).found() && findText(picture, font, exp, expRow).found();
}

// The brute's blow of 100 times its satiation (99.9 after the blow's cost)
// leaves the player's creature at -98.9 hit points, the last value read,
// which the shipped panel shows as 0.
bool showsLastValues(const RgbImage& picture)
{
    return showsTexts(picture, "HP 0/1", "Exp 20/200");
}

bool showsCorpse(const RgbImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2)
            count += near(picture.at(x, y), corpseColour);
    return count > 20;
}

// The world above with the shipped interface, the bindings and the start-up
// script given.
void writeDeathWorld(const GameFolder& folder, const std::string& bindings, const std::string& script)
{
    folder.writeMinimalGame("player_dies = 1,\naction_interval = 100,\n");
    for (const char* file : {"data/defs/interface.defs", "data/images/panel.png", "data/images/barframe.png"})
        folder.copyFromSource(file);
    folder.writeImage("data/images/player.png", 128, 64, {230, 30, 210});
    folder.writeImage("data/images/brute.png", 128, 64, {30, 210, 230});
    folder.writeImage("data/images/corpse.png", 128, 64, corpseColour);
    folder.writeTileImage("data/images/ground.png", 64, {40, 160, 40});
    folder.write("data/defs/world.config", worldConfig + bindings);
    folder.write("data/defs/weak.player", playerDefinition);
    folder.write("data/defs/creatures.units", unitDefinitions);
    folder.write("data/scripts/init.lua", script);
}

TEST(PlayerDeath, ThePanelKeepsTheLastValuesAndTheGameRunsOn)
{
    GameFolder folder;
    writeDeathWorld(folder, "bindings = { game = { keys = { space = 'attack' } } }\n", initScript);
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();

    RgbImage picture;
    ASSERT_TRUE(game.waitForPicture(
        [](const RgbImage& p) { return showsTexts(p, "HP 1/1", "Exp 20/200"); }, &picture))
        << game.report();
    waitBeforeKeys();
    ASSERT_TRUE(sendKeys(game, "key", "space"));
    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return showsCorpse(p) && showsLastValues(p); }, &picture))
        << "the player's creature leaves a corpse\n" << game.report();

    EXPECT_TRUE(game.keepsRunningFor(2000)) << game.report();
    EXPECT_TRUE(game.waitForPicture(showsLastValues, &picture)) << "the panel two seconds later";
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
    EXPECT_EQ(game.errors(), "") << game.report();
}

// The shipped game's ending: the message over the world, and Enter for a new
// game from the start-up script, its panel at full health again.
TEST(PlayerDeath, TheMessageShowsAndEnterStartsANewGame)
{
    GameFolder folder;
    writeDeathWorld(folder, "bindings = { game = { keys = { space = 'attack', enter = 'newgame' } } }\n",
                    std::string(initScript) + "LoadWidget('gameover')\n");
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    // The message lies in the middle of the window, centred on it.
    const auto showsMessage = [](const RgbImage& p) {
        return findText(p, interfaceFont(18), "You died.", {40, 276, 720, 48}).found();
    };
    const auto showsFullHealth = [](const RgbImage& p) { return showsTexts(p, "HP 1/1", "Exp 20/200"); };

    RgbImage picture;
    ASSERT_TRUE(game.waitForPicture(showsFullHealth, &picture)) << game.report();
    EXPECT_FALSE(showsMessage(picture)) << "no message while the player lives";
    waitBeforeKeys();
    ASSERT_TRUE(sendKeys(game, "key", "space"));
    ASSERT_TRUE(game.waitForPicture([&](const RgbImage& p) { return showsLastValues(p) && showsMessage(p); },
                                    &picture))
        << "the message after the player's death\n" << game.report();

    ASSERT_TRUE(sendKeys(game, "key", "Return"));
    ASSERT_TRUE(game.waitForPicture([&](const RgbImage& p) { return showsFullHealth(p) && !showsMessage(p); },
                                    &picture))
        << "a new game at full health\n" << game.report();
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
    EXPECT_EQ(game.errors(), "") << game.report();
}

} // namespace
