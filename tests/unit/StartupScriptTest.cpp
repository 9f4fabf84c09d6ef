// The shipped start-up script places its first units on open ground, finding
// the cell of each spot itself before the map exists: it must find the cell
// the map will put the spot in.

#include "ConfigTestSupport.h"
#include "world/MapView.h"

#include <gtest/gtest.h>

namespace {

// The script's game functions, reduced to what it needs to run; CreateUnit
// prints where a unit other than the player's creature is placed.
const char* const stubs = R"(
local function none() end
LoadAllConfigs, SetCameraTarget, LoadWidget, Debug = none, none, none, none
BindWidget, BindWidgetMaxBar, WidgetSetBarSize = none, none, none
function WidgetChildren() return {} end
function CreateUnit(code, x, y)
    if code ~= 1 then io.write(x, ",", y, "\n") end
    return 1
end
NewThread, ThreadWait = coroutine.create, coroutine.yield
function ResumeThread(thread) assert(coroutine.resume(thread)) end
)";

TEST(StartupScript, FindsOpenGroundInTheCellTheMapPutsASpotIn)
{
    // (495, 119), a spot of the seventh ring, lies where 2y - x = -257: halved
    // toward zero that is -128, cell row -4; a floored division by the tile
    // would give row -5.
    settings = Settings();
    settings.map_tile_size = 64;
    MapView view;
    view.setUp();
    const GridPosition cell = view.worldToGrid(495, 119);
    ASSERT_EQ(cell.x, 11);
    ASSERT_EQ(cell.y, -4);

    // Everything blocks but one cell of the region.
    const struct {
        int gx, gy;
        const char* placed;
    } cases[] = {
        {11, -4, "495,119\n"},
        {11, -5, ""},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        folder.write("data/defs/world.defs",
                     "tiles = { [\"1\"] = { passability = 0 }, [\"2\"] = { passability = 1 } }\n"
                     "mapregion = { test = { tiles = { { type = 2, x = " +
                         std::to_string(c.gx) + ", y = " + std::to_string(c.gy) + " } } } }\n");
        LuaScript script;
        EXPECT_EQ(runScriptText(script, folder,
                                std::string(stubs) + "dofile('" PELLAMORE_SOURCE_DIR "/data/scripts/init.lua')\n"),
                  c.placed)
            << c.gx << "," << c.gy;
    }
    settings = Settings();
}

} // namespace
