// The real game run by a start-up script that makes units of every kind and
// prints what the script functions answer; the camera then keeps the
// player's creature in the middle of the window.
#include "Colour.h"
#include "GameFolder.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {


// Far from the ground the map shows and from the background.
const Colour playerColour = {230, 30, 210};
const Colour otherColour = {30, 210, 230};
const Colour groundColour = {40, 160, 40};

// One tile type, which the map shows everywhere.
const char* const worldConfig = "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 } }\n";

// The player's kind ("entity") has one definition, so the player, the
// creature and the plain unit all wear the player's sheet; plants and
// corpses have a sheet of their own. Nobody walks on their own.
const char* const unitDefinitions = R"(
entity = { walker = { meeting = 1, name = "walker", image = "player.png", width = 64, height = 64,
                      imagecols = 2, imagerows = 1, hp = 10, speed = 0, damage = 1,
                      animation = { down = { 0, 1 } } } }
plant = { bush = { meeting = 1, name = "bush", image = "other.png", width = 64, height = 64,
                   imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
corpse = { bones = { meeting = 1, name = "bones", image = "other.png", width = 64, height = 64,
                     imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
)";

// The player stands at (300, 200); the others lie beyond the edges of the
// 800 by 600 window around it. The last target set is the player.
const char* const unitScript = R"(local function show(...)
    local texts = {}
    for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
    Debug(0, table.concat(texts, ' ') .. '\n')
end
show('loaded', LoadAllConfigs('units'))
local player = CreateUnit(1, 300, 200)
local creature = CreateUnit(2, 900, 200)
local plant = CreateUnit(3, -300, 200)
local corpse = CreateUnit(4, 300, 700)
local plain = CreateUnit(8, 300, -300)
show('units', player, creature, plant, corpse, plain)
show('deleted', DeleteUnit(plain), DeleteUnit(plain), DeleteUnit(0), DeleteUnit(player + 4294967296))
show('widgets', LoadWidget('status'), BindWidget(1, player, 'hp'), BindWidgetMaxBar(1, player, 'hpmax'),
     next(WidgetChildren(1)), GetWidgetName(1) == '', select('#', WidgetSetBarSize(1, 10)))
show('camera', select('#', SetCameraTarget(corpse)), select('#', SetCameraTarget()),
     select('#', SetCameraTarget(player)))
show('caught', pcall(function() DeleteUnit('player') end))
)";

const char* const expectedOutput = "3: Loading units\n"
                                   "3: Loaded 1 from 1 config files.\n"
                                   "loaded true\n"
                                   "units 1 2 3 4 5\n"
                                   "deleted true false false false\n"
                                   "5: Loading widget status\n"
                                   "widgets 1 true false nil true 0\n"
                                   "camera 0 0 0\n"
                                   "caught false data/scripts/init.lua:18: "
                                   "bad argument #1 to 'DeleteUnit' (Unit id not given.)\n";

// The middle of the window shows the player's sheet, and a point beside the
// scaled-down sprite does not.
bool showsPlayerInTheMiddle(const RgbImage& picture)
{
    const int middleX = picture.width / 2;
    const int middleY = picture.height / 2;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (!near(picture.at(middleX + dx, middleY + dy), playerColour))
                return false;
    return !near(picture.at(middleX + 40, middleY), playerColour);
}

TEST(UnitScript, ScriptFunctionsAnswerAndTheCameraFollowsThePlayer)
{
    GameFolder folder;
    folder.writeMinimalGame();
    folder.writeImage("data/images/player.png", 128, 64, playerColour);
    folder.writeImage("data/images/other.png", 128, 64, otherColour);
    folder.writeTileImage("data/images/ground.png", 64, groundColour);
    folder.write("data/defs/world.config", worldConfig);
    folder.write("data/defs/creatures.units", unitDefinitions);
    folder.write("data/scripts/init.lua", unitScript);
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    const std::string scriptStart = "1: Additional Init\n";
    const std::size_t start = game.output().find(scriptStart);
    ASSERT_NE(start, std::string::npos) << game.report();
    EXPECT_EQ(game.output().substr(start + scriptStart.size(), std::string(expectedOutput).size()), expectedOutput)
        << game.report();

    RgbImage picture;
    ASSERT_TRUE(game.waitForPicture(showsPlayerInTheMiddle, &picture)) << game.report();
    EXPECT_TRUE(game.keepsRunningFor(2000)) << game.report();
    EXPECT_TRUE(game.waitForPicture(showsPlayerInTheMiddle, &picture)) << "still followed after two seconds";
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
}

} // namespace
