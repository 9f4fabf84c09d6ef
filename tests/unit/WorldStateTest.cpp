// One game after another in one process: each world state starts from
// nothing and leaves nothing behind.

#include "UnitTestSupport.h"

#include "game/WorldState.h"
#include "graphics/Graphics.h"
#include "graphics/TextureNames.h"
#include "interface/Widget.h"
#include "units/Player.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using WorldStateTest = UnitFixture;

// Each round builds a WorldState in an inner block, plays a few frames and destroys it at the
// block's end. The checks after the block then see what is left behind.
TEST_F(WorldStateTest, ThreeGamesInARowEachStartAfreshAndLeaveNoTextures)
{
    // The panel has a background image and the label a font, so that a game makes textures of both
    // sorts, from a picture and from text.
    folder.write("panel.defs", "widget = { panel = { type = 1, name = \"panel\", width = 40, height = 20, "
                               "bgimage = \"ut-sheet.png\", children = { \"label\" } },\n"
                               "  label = { type = 2, name = \"label\", font = \"DejaVuSans\", fontsize = 10 } }\n"
                               "feedback = { game = { font = \"DejaVuSans\", fontsize = 10, textshow = 1000,"
                               " barwidth = 20, barheight = 3, barshow = 1000 } }\n");
    config()->loadConfig("panel.defs");
    settings.fonts_path = "/usr/share/fonts/truetype/dejavu/";
    // The fixture's own manager is current before the games. It is remembered so that its return
    // after each one can be checked.
    UnitManager* const outer = &unitManager();
    const int textures = liveTextureCount();
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        {
            WorldState world;
            // While a WorldState lives, the global accessors lead to its own managers, which have
            // to be empty even when a game was played before.
            EXPECT_NE(&unitManager(), outer);
            EXPECT_EQ(unitManager().unitCount(), 0u);
            EXPECT_EQ(gameInterface().getWidgetByName("panel"), nullptr);
            auto* player = dynamic_cast<Player*>(make(1));
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->unitId(), 1u) << "ids start again at 1";
            make(2, 40, 0);
            make(3, -40, 0);
            Widget* panel = gameInterface().loadWidget("panel");
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->id(), 1u);
            ASSERT_TRUE(panel->childAt(0)->bindValue(player->unitId(), "hp"));
            // A hit shows over the creature until its game goes.
            world.feedback().load();
            worldEvents().setListener(&world.feedback());
            player->attackNearest();
            // Two creatures stand 40 pixels away on either side, but one blow hits one of them, so
            // there is one bar.
            EXPECT_EQ(world.feedback().bars().size(), 1u);
            for (int i = 0; i < 5; ++i) {
                step(20);
                gameInterface().updateWidgets();
                Graphics::instance().beginFrame();
                unitManager().draw();
                Graphics::instance().endFrame();
            }
            // Without this check the comparison after the block would also pass if the game had
            // made no textures at all.
            EXPECT_GT(liveTextureCount(), textures);
        }
        EXPECT_EQ(&unitManager(), outer) << "the game before is current again";
        EXPECT_EQ(liveTextureCount(), textures);
    }
}

// The shipped game started ten times over, as Enter does after the player's
// death: each start gives the same world, and none leaves a texture behind.
TEST_F(WorldStateTest, TheShippedGameStartsAgainAndAgainWithoutLeaks)
{
    // The game runs on a copy of its data in the test's folder, so the source tree is left alone.
    std::filesystem::copy(PELLAMORE_SOURCE_DIR "/data", folder.full("data"), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(printed([] { EXPECT_TRUE(settings.load()); }).find("failed"), std::string::npos);
    const int textures = liveTextureCount();
    std::string firstStart;
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE(game);
        {
            // The first game uses the settings just loaded. Later ones read the files again before
            // their world is built, as a restart would.
            if (game > 1)
                printed([] { EXPECT_TRUE(Settings::reloadSettingsFiles()); });
            WorldState world;
            const std::string output = printed([&world] { EXPECT_TRUE(world.start(nullptr)); });
            if (game == 1)
                firstStart = output;
            // Only the text from "World ready" on is compared with the first start; what is
            // printed before it may differ between starts.
            EXPECT_EQ(output.substr(output.find("World ready")), firstStart.substr(firstStart.find("World ready")));
            ASSERT_NE(unitManager().player(), nullptr);
            EXPECT_EQ(unitManager().player()->unitId(), 1u);
            EXPECT_EQ(unitManager().player()->unitName(), "hero") << "made before the creatures' configs load";
            EXPECT_NE(gameInterface().getWidgetByName("pstats"), nullptr);
            // A few frames are drawn so that textures made only on drawing are part of the leak
            // check too.
            for (int i = 0; i < 3; ++i) {
                step(20);
                Graphics::instance().beginFrame();
                unitManager().draw();
                worldMap().draw();
                Graphics::instance().endFrame();
            }
        }
        EXPECT_EQ(liveTextureCount(), textures);
    }
}

} // namespace
