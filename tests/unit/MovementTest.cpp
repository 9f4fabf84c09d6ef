#include "LifeTestSupport.h"

#include "units/Entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using MovementTest = LifeFixture;

// Grid cell (0, 0) is the diamond whose bottom corner is its anchor (0, 0)
// and whose middle is (0, 16); its neighbours' anchors lie 32 pixels across
// and 16 up or down, or 32 straight up or down.
TEST_F(MovementTest, StepsFollowSpeedSatiationAndTheGroundAhead)
{
    struct Case {
        const char* what;
        float startX;
        float ground;      // every cell
        float aheadCell;   // cell (1, 0) when not negative
        float fed;
        int dx;
        int dy;
        float movedX;
        float movedY;
        float fedAfter;
        const char* facing;
    };
    const float diagonal = 1.41421356f;
    const Case cases[] = {
        {"right on open ground", 0, 1, -1, 100, 1, 0, 2, 0, 99.99f, "right"},
        {"diagonal at the same speed", 0, 1, -1, 100, 1, 1, diagonal, diagonal, 99.99f, "rightup"},
        {"larger signs are normalised", 0, 1, -1, 100, -5, 0, -2, 0, 99.99f, "left"},
        {"half speed on 0.5", 0, 0.5f, -1, 100, 1, 0, 1, 0, 99.995f, "right"},
        {"thrown back by the cell ahead", 30, 1, 0, 100, 1, 0, -1, 0, 99.995f, "left"},
        {"hungry units walk slower", 0, 1, -1, 50, 0, -1, 0, -1, 49.995f, "down"},
        {"no satiation cost at 1", 0, 1, -1, 1, 1, 0, 0.02f, 0, 1, "right"},
        {"no step at all at 0", 0, 1, -1, 0, 1, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        MapTestPeer::cells(worldMap()).clear();
        fillCells(3, c.ground);
        if (c.aheadCell >= 0)
            setCell(1, 0, c.aheadCell);
        auto* unit = makeAs(2, c.startX, 16);
        ASSERT_NE(unit, nullptr);
        unit->setParam("fed", c.fed);
        const int elapsed = 20;
        unit->move(c.dx, c.dy, &elapsed);
        EXPECT_NEAR(unit->x - c.startX, c.movedX, 1e-4) << c.what;
        EXPECT_NEAR(unit->y - 16, c.movedY, 1e-4) << c.what;
        EXPECT_NEAR(unit->distanceWalked(), std::hypot(c.movedX, c.movedY), 1e-4) << c.what;
        EXPECT_NEAR(unit->param("fed"), c.fedAfter, 1e-4) << c.what;
        EXPECT_EQ(facing(*unit), c.facing) << c.what;
        unitManager().removeAll();
    }
}

TEST_F(MovementTest, WithoutCellsUnitsWalkAtFullSpeed)
{
    auto* unit = makeAs(2, 5000, 5000);
    ASSERT_NE(unit, nullptr);
    const int elapsed = 20;
    unit->move(0, 1, &elapsed);
    EXPECT_FLOAT_EQ(unit->y, 5002);
    unit->move(0, 0, &elapsed);
    EXPECT_FLOAT_EQ(unit->y, 5002) << "no direction, no step";
}

// A unit on impassable ground is pulled a quarter of the way to the anchor
// of its nearest passable neighbour, whatever its speed.
TEST_F(MovementTest, ImpassableGroundPullsTheUnitOut)
{
    struct Case {
        const char* what;
        float startX;
        std::vector<std::pair<int, int>> passable;
        float pullX;
        float pullY;
    };
    const Case cases[] = {
        {"the one passable neighbour", 0, {{-1, 0}}, -8, -8},
        // (0, 1) at (-32, 16) and (1, 0) at (32, 16) are equally near.
        {"of equal ones the first in order", 0, {{1, 0}, {0, 1}}, -8, 0},
        {"none passable: towards (+1, +1)", 0, {}, 0, 4},
        {"a tiny pull becomes 0.3", -0.02f, {}, 0.3f, 4},
    };
    for (const Case& c : cases) {
        MapTestPeer::cells(worldMap()).clear();
        fillCells(2, 0);
        for (const auto& position : c.passable)
            setCell(position.first, position.second, 1);
        auto* unit = makeAs(2, c.startX, 16);
        ASSERT_NE(unit, nullptr);
        unit->setParam("speed", 1);
        const int elapsed = 20;
        unit->move(1, 0, &elapsed);
        EXPECT_NEAR(unit->x - c.startX, c.pullX, 1e-5) << c.what;
        EXPECT_NEAR(unit->y - 16, c.pullY, 1e-5) << c.what;
        unitManager().removeAll();
    }
}

TEST_F(MovementTest, AWalkEndsInsideTheDeadZoneAndIsNeverRedirected)
{
    fillCells(3, 1);
    auto* walker = makeAs<Entity>(2, 0, 16);
    ASSERT_NE(walker, nullptr);
    const int elapsed = 20;

    walker->setMoveTarget(1.9f, 16);
    walker->setMoveTarget(-50, 16);
    EXPECT_FLOAT_EQ(walker->moveTargetX(), 1.9f) << "a walk under way keeps its target";
    walker->walkStep(&elapsed);
    EXPECT_FALSE(walker->walking()) << "1.9 pixels away is there";
    EXPECT_FLOAT_EQ(walker->x, 0);

    walker->setMoveTarget(2, 16);
    walker->walkStep(&elapsed);
    EXPECT_TRUE(walker->walking());
    EXPECT_FLOAT_EQ(walker->x, 2) << "2 pixels away takes a step";
    walker->walkStep(&elapsed);
    EXPECT_FALSE(walker->walking());
    EXPECT_EQ(facing(*walker), "right");
}

// Thrown back by a wall again and again, a creature comes no closer to a
// target behind it: the walk ends after a second of game time, however that
// time is cut into steps, and the next periodic action (every 500 ms here)
// picks a new target.
TEST_F(MovementTest, AWalkThatGetsNowhereEndsAfterASecondOfGameTime)
{
    for (const int elapsed : {20, 100}) {
        // Two columns of rock from x = 32 on: the cells of (1, 0) and (1, -1).
        fillCells(3, 1);
        for (int gy = -3; gy <= 3; ++gy) {
            setCell(gy + 1, gy, 0);
            setCell(gy + 2, gy, 0);
        }
        auto* walker = makeAs<Entity>(2, 30, 16);
        ASSERT_NE(walker, nullptr);
        walker->setMoveTarget(100, 16);
        int time = 0;
        while (walker->walking() && time < 5000) {
            step(elapsed);
            time += elapsed;
            ASSERT_LT(walker->x, 32.0f) << elapsed << " ms steps";
        }
        EXPECT_GE(time, 1000) << elapsed << " ms steps";
        EXPECT_LE(time, 1500) << "checked four times a second, " << elapsed << " ms steps";
        EXPECT_FLOAT_EQ(walker->moveTargetX(), 100);
        while (!walker->walking() && time < 5000) {
            step(elapsed);
            time += elapsed;
        }
        EXPECT_LE(time, 2000) << "a new target at the next action, " << elapsed << " ms steps";
        EXPECT_NE(walker->moveTargetX(), 100);
        unitManager().removeAll();
        MapTestPeer::cells(worldMap()).clear();
    }
}

// Walks that come closer, however slowly, last until the creature is there.
TEST_F(MovementTest, AFreeWalkEndsOnlyWhereItLeads)
{
    struct Case {
        const char* what;
        float ground; // every cell; none without cells
        float fed;
        float targetX;
        float targetY;
    };
    const Case cases[] = {
        {"across open ground", -1, 100, 150, 16},
        {"diagonally, then along an axis", -1, 100, 120, -60},
        {"through ground of passability 0.1", 0.1f, 100, 20, 21},
        {"starving: 1 pixel a second", -1, 1, 4, 16},
        {"starving in deep ground", 0.1f, 1, 3, 16},
    };
    for (const Case& c : cases) {
        if (c.ground >= 0)
            fillCells(6, c.ground);
        auto* walker = makeAs<Entity>(2, 0, 16);
        ASSERT_NE(walker, nullptr);
        walker->setParam("fed", c.fed);
        walker->setMoveTarget(c.targetX, c.targetY);
        const int elapsed = 20;
        for (int i = 0; i < 1000000 && walker->walking(); ++i)
            walker->walkStep(&elapsed);
        EXPECT_LT(std::fabs(walker->x - c.targetX), 2) << c.what;
        EXPECT_LT(std::fabs(walker->y - c.targetY), 2) << c.what;
        unitManager().removeAll();
        MapTestPeer::cells(worldMap()).clear();
    }
}

// A creature without speed never moves, and keeps its target as designed.
TEST_F(MovementTest, AWalkerThatCannotMoveKeepsItsTarget)
{
    auto* walker = makeAs<Entity>(2, 0, 16);
    ASSERT_NE(walker, nullptr);
    walker->setParam("speed", 0);
    walker->setMoveTarget(150, 16);
    const int elapsed = 20;
    for (int i = 0; i < 500; ++i)
        walker->walkStep(&elapsed);
    EXPECT_TRUE(walker->walking()) << "ten seconds on the spot";
    EXPECT_EQ(walker->x, 0.0f);
}

} // namespace
