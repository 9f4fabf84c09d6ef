// The shipped game walked in a straight line: beyond the hand-made region the
// generated ground keeps offering creatures and food. The hero goes straight
// on at its full walking pace, over water and rock too: what is measured is
// what the world offers along a line, not whether the line is open.

#include "UnitTestSupport.h"

#include "game/WorldState.h"
#include "interface/Interface.h"
#include "units/Unit.h"
#include "world/Camera.h"
#include "world/Map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace {

using ShippedWalkTest = UnitWindowTest;

struct Walk {
    const char* name;
    float dx;
    float dy;
};

struct Met {
    std::set<unsigned> creatures;
    std::set<unsigned> plants;
    float walked = 0;
};

// Units that the start-up script did not make and that came into the window
// (centred on the player) during the walk.
void noteUnitsInView(unsigned firstNew, Met& met)
{
    const Unit* player = unitManager().player();
    for (unsigned id = firstNew; id < unitManager().nextUnitId(); ++id) {
        const Unit* unit = unitManager().findUnit(id);
        if (!unit || std::fabs(unit->x - player->x) > settings.windows_width / 2 ||
            std::fabs(unit->y - player->y) > settings.windows_height / 2)
            continue;
        if (unit->unitTypeCode() == 2)
            met.creatures.insert(id);
        else if (unit->unitTypeCode() == 3)
            met.plants.insert(id);
    }
}

// A new shipped game walked one way for 30 s of game time in steps of 20 ms,
// each step and frame run as the game runs them (the frame without drawing).
Met walkFor30Seconds(const Walk& walk)
{
    WorldState world;
    EXPECT_TRUE(world.start(nullptr));
    Met met;
    Unit* player = unitManager().player();
    if (!player)
        return met;
    const unsigned firstNew = unitManager().nextUnitId();
    const float startX = player->x;
    const float startY = player->y;
    const float pace = player->param(Param::speed) / 1000.0f; // pixels per millisecond
    const int elapsed = 20;
    for (int time = 0; time < 30000 && player; time += elapsed) {
        player->placeAt(startX + walk.dx * pace * static_cast<float>(time),
                        startY + walk.dy * pace * static_cast<float>(time));
        int stepTime = elapsed;
        unitManager().update(&stepTime);
        world.dayTime().update(&stepTime);
        gameInterface().updateWidgets();
        world.spawner().step();
        camera().apply();
        unitManager().draw();
        worldMap().draw();
        player = unitManager().player();
        if (player)
            noteUnitsInView(firstNew, met);
    }
    if (const Unit* walker = unitManager().player())
        met.walked = std::hypot(walker->x - startX, walker->y - startY);
    return met;
}

TEST_F(ShippedWalkTest, EveryWayMeetsNewCreaturesAndFoodWithin30Seconds)
{
    std::filesystem::copy(PELLAMORE_SOURCE_DIR "/data", folder.full("data"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const Walk walks[] = {{"right", 1, 0}, {"left", -1, 0}, {"up", 0, 1}, {"down", 0, -1}};
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // Each walk in a game of its own, from freshly loaded configs.
        reset();
        ASSERT_EQ(printed([] { EXPECT_TRUE(settings.load()); }).find("failed"), std::string::npos);
        Met met;
        printed([&] { met = walkFor30Seconds(walk); });
        std::printf("%s: walked %.0f px, met %zu creatures and %zu plants\n", walk.name, met.walked,
                    met.creatures.size(), met.plants.size());
        // Without generated ground the spawner's units, which appear off to
        // the sides, bring one to six creatures and no plant into view.
        EXPECT_GE(met.creatures.size(), 3u);
        EXPECT_GE(met.plants.size(), 5u);
    }
}

} // namespace
