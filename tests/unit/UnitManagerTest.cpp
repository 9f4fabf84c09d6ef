/*
 * Checks the global unit manager and the spawner from outside: tests make units through the
 * fixture, run a step or a draw, then compare ids, counts per type, search results and sprite
 * data. Both suites are aliases of one fixture, whose set-up writes fresh definitions and whose
 * tear-down removes the units. A pointer to a removed unit is not followed again, so a test copies
 * the id or sprite pointer it needs beforehand and asks findUnit or the managed sprite list about
 * it afterwards.
 */
#include "UnitTestSupport.h"

#include "graphics/Graphics.h"
#include "units/DynamicUnit.h"
#include "units/Spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using UnitManagerTest = UnitFixture;
using SpawnerTest = UnitFixture;

bool isManaged(const Sprite* sprite)
{
    // Compares pointers and never follows them, so it can be asked about a sprite whose unit is
    // already gone.
    const std::vector<Sprite*>& list = Graphics::instance().managedSprites();
    return std::find(list.begin(), list.end(), sprite) != list.end();
}

TEST_F(UnitManagerTest, IdsRiseByOneAndAreNeverReused)
{
    // Ids are measured from the manager's next one, so the test does not depend on how many units
    // were made before it.
    const unsigned first = unitManager().nextUnitId();
    Unit* a = make(3);
    Unit* b = make(7);
    Unit* c = make(2);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->unitId(), first);
    EXPECT_EQ(b->unitId(), first + 1);
    EXPECT_EQ(c->unitId(), first + 2);
    // The two newest units go, leaving one. An id taken from the unit count or from the highest
    // live id would now repeat first + 1; the next unit must get first + 3.
    unitManager().removeUnit(b);
    unitManager().removeUnit(c);
    Unit* d = make(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->unitId(), first + 3);
    EXPECT_EQ(unitManager().nextUnitId(), first + 4);
}

TEST_F(UnitManagerTest, FindUnitFindsOnlyLiveUnits)
{
    Unit* kept = make(3);
    Unit* gone = make(3);
    ASSERT_TRUE(kept && gone);
    // Read before the removal, since the unit may not be followed after it. Removing null next
    // must leave the count at 1.
    const unsigned goneId = gone->unitId();
    unitManager().removeUnit(gone);
    unitManager().removeUnit(nullptr);
    EXPECT_EQ(unitManager().unitCount(), 1u);
    EXPECT_EQ(unitManager().countOfType(3), 1);

    // Besides the live unit: zero, an id that was used and given up, the next id not handed out
    // yet, and the largest 32-bit value.
    const std::pair<unsigned, Unit*> cases[] = {
        {kept->unitId(), kept}, {0, nullptr}, {goneId, nullptr}, {unitManager().nextUnitId(), nullptr}, {4294967295u, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(unitManager().findUnit(c.first), c.second) << c.first;
}

TEST_F(UnitManagerTest, CountsFollowTheLiveUnitsAndNeverGoBelowZero)
{
    EXPECT_EQ(unitManager().countOfType(99), 0);
    Unit* first = make(3);
    make(3);
    make(2);
    EXPECT_EQ(unitManager().countOfType(3), 2);
    EXPECT_EQ(unitManager().countOfType(2), 1);
    unitManager().removeUnit(first);
    EXPECT_EQ(unitManager().countOfType(3), 1);

    // The rows build on each other. Type 42 has no units: 0 - 3 stays 0, then + 2 gives 2, then -
    // 5 stops at 0. Type 3 has one live unit left, and 1 - 10 stops at 0 as well.
    const struct {
        int code, delta, count;
    } adjustments[] = {{42, -3, 0}, {42, 2, 2}, {42, -5, 0}, {3, -10, 0}};
    for (const auto& a : adjustments) {
        unitManager().adjustCount(a.code, a.delta);
        EXPECT_EQ(unitManager().countOfType(a.code), a.count) << a.code << " " << a.delta;
    }
    // One unit of type 3 still lives while its count is 0, so removing it lowers a count that has
    // nothing left.
    unitManager().removeAll();
    EXPECT_EQ(unitManager().countOfType(3), 0) << "removing a unit the count lost already keeps it at 0";
    EXPECT_EQ(unitManager().countOfType(2), 0);
}

TEST_F(UnitManagerTest, ThereIsOnePlayerAtMost)
{
    EXPECT_EQ(unitManager().player(), nullptr);
    Unit* first = make(1);
    ASSERT_NE(first, nullptr);
    const unsigned firstId = first->unitId();
    const Sprite* firstSprite = first->unitSprite();
    EXPECT_EQ(unitManager().player(), first);

    // Making a second player removes the first, so the first one's id and sprite pointer were
    // copied above.
    Unit* second = make(1, 50, 50);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(unitManager().player(), second);
    EXPECT_EQ(unitManager().findUnit(firstId), nullptr);
    EXPECT_FALSE(isManaged(firstSprite));
    EXPECT_EQ(unitManager().countOfType(1), 1);
    EXPECT_EQ(unitManager().unitCount(), 1u);

    unitManager().removeUnit(second);
    EXPECT_EQ(unitManager().player(), nullptr);
    EXPECT_EQ(unitManager().countOfType(1), 0);
}

TEST_F(UnitManagerTest, AStepRemovesTheMarkedUnitsAndUpdatesAllOthers)
{
    // Every unmarked plant acts in this step (500 ms, the action interval),
    // which turns its tinted sprite white again.
    std::vector<Unit*> plants;
    for (int i = 0; i < 6; ++i)
        plants.push_back(make(3, static_cast<float>(10 * i), 0));
    std::vector<unsigned> markedIds;
    std::vector<const Sprite*> markedSprites;
    // Both ends and two neighbours in the middle are marked, so a removal loop that skips the unit
    // after a removed one, or stops short of the last, would leave one behind.
    for (int index : {0, 2, 3, 5}) {
        plants[index]->markDeleted();
        markedIds.push_back(plants[index]->unitId());
        markedSprites.push_back(plants[index]->unitSprite());
    }
    for (Unit* plant : plants)
        plant->unitSprite()->color->blue = 0;

    // After this step only plants 1 and 4 may be followed; the marked ones are checked by the ids
    // and sprite pointers saved before.
    step(500);
    for (std::size_t i = 0; i < markedIds.size(); ++i) {
        EXPECT_EQ(unitManager().findUnit(markedIds[i]), nullptr);
        EXPECT_FALSE(isManaged(markedSprites[i]));
    }
    EXPECT_EQ(unitManager().unitCount(), 2u);
    EXPECT_EQ(unitManager().countOfType(3), 2);
    for (int index : {1, 4})
        EXPECT_EQ(plants[index]->unitSprite()->color->blue, 255) << "plant " << index << " was not updated";
}

TEST_F(UnitManagerTest, NearestIsStrictlyWithinScaleTimesReachAndTheFirstMadeWinsTies)
{
    Unit* seeker = make(7, 0, 0);
    Unit* plantA = make(3, 20, 0);
    Unit* plantB = make(3, 0, -20);
    Unit* corpse = make(4, -15, 0);
    Unit* creature = make(2, 30, 0);
    ASSERT_TRUE(seeker && plantA && plantB && corpse && creature);
    // From the seeker at the origin both plants are 20 away, the corpse 15 and the creature 30.
    // The search radius is scale times reach: 0.5 x 40 = 20 does not take in a plant at 20, while
    // 0.5 x 41 = 20.5 does. Plant A was made before plant B and wins their tie. The seeker is of
    // kind entity too, at distance 0, yet the creature must be found.
    const struct {
        float scale, reach;
        std::vector<std::string> kinds;
        Unit* found;
    } cases[] = {
        {1, 100, {"plant"}, plantA},         {0.5f, 40, {"plant"}, nullptr}, // exactly at the radius
        {0.5f, 41, {"plant"}, plantA},       {0.5f, 30, {"plant"}, nullptr},
        {1, 30, {"plant"}, plantA},          {1, 100, {"corpse"}, corpse},
        {1, 100, {"plant", "corpse"}, corpse}, {1, 10, {"plant", "corpse"}, nullptr},
        {1, 100, {"entity"}, creature}, // never the seeker itself
        {1, 100, {}, nullptr},               {1, 100000, {"ghost"}, nullptr},
    };
    for (const auto& c : cases) {
        seeker->setScale(c.scale);
        const std::string label = std::to_string(c.scale) + " x " + std::to_string(c.reach);
        EXPECT_EQ(unitManager().nearestOfKinds(seeker, c.kinds, c.reach), c.found) << label;
        // The form for a single kind must agree with the form for a list.
        if (c.kinds.size() == 1) {
            EXPECT_EQ(unitManager().nearestOfKind(seeker, c.kinds[0], c.reach), c.found) << label;
        }
    }
}

TEST_F(UnitManagerTest, DrawHandsPositionAndFrameToTheSprites)
{
    Graphics& graphics = Graphics::instance();
    Unit* creature = make(2, 100, 50);
    Unit* plant = make(3, -40, 10);
    ASSERT_TRUE(creature && plant);
    creature->setFrame(3);
    unitManager().draw();

    const Sprite* sprite = creature->unitSprite();
    EXPECT_EQ(sprite->x, 100.0f);
    EXPECT_EQ(sprite->y, 50.0f);
    // Corner 1 has the smallest x and y: half of the scaled 11.2 by 5.6 frame off the centre, so
    // 94.4 and 47.2.
    EXPECT_FLOAT_EQ(sprite->quad.corner[1].x, 100 - 0.35f * 32 / 2) << "centred on the unit";
    EXPECT_FLOAT_EQ(sprite->quad.corner[1].y, 50 - 0.35f * 16 / 2);
    EXPECT_EQ(plant->unitSprite()->x, -40.0f);
    EXPECT_EQ(plant->unitSprite()->texCoords, graphics.getFrame("ut-shrub", 0));

    // The beast's sheet: three rows of two 32 by 16 frames, one pixel apart.
    ASSERT_EQ(sprite->texCoords, graphics.getFrame("ut-beast", 3));
    ASSERT_NE(sprite->texCoords, nullptr);
    // With two columns, frame 3 is the second frame of the second row. Cells repeat every 32 + 1
    // and 16 + 1 pixels, so it starts at 33, 17 and ends at 33 + 32 = 65 across.
    EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].u, 33.0f / sheetWidth);
    EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].v, 17.0f / sheetHeight);
    EXPECT_FLOAT_EQ(sprite->texCoords->corner[3].u, 65.0f / sheetWidth);

    // The grid's six frames are numbered 0 to 5, so 9 has none of its own.
    creature->setFrame(9);
    creature->placeAt(-7, 8);
    unitManager().draw();
    EXPECT_EQ(sprite->texCoords, graphics.getFrame("ut-beast", 0)) << "a frame beyond the set shows frame 0";
    EXPECT_EQ(sprite->x, -7.0f);
}

TEST_F(UnitManagerTest, ManyUnitsOfOneKindShareOneSheetOfFrames)
{
    define("entity", "ut-herd", {{"width", "20"}, {"height", "10"}, {"imagecols", "3"}, {"imagerows", "2"}});
    // Takes the default creature out of the draw, so that every unit below uses the herd's sheet.
    pickOnly("entity", "ut-herd");
    loadDefinitions();
    for (int i = 0; i < 300; ++i)
        ASSERT_NE(make(2, static_cast<float>(i), 0), nullptr);
    Graphics& graphics = Graphics::instance();
    const TexCoords* first = graphics.getFrame("ut-herd", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(graphics.getFrame("ut-herd", 5), first);
    // Frames 0 to 5 fill the 3 x 2 grid. If each of the 300 units added its own copy, index 6
    // would hold a second set instead of falling back to frame 0.
    EXPECT_EQ(graphics.getFrame("ut-herd", 6), first) << "the set holds more than the sheet's six frames";
}

TEST_F(SpawnerTest, SpawnPointsLieInTheFourCornerRegionsAroundThePlayer)
{
    // The player stands off the origin, so points placed around the origin instead of the player
    // would fail the ranges below.
    make(1, 1000, -500);
    std::set<std::pair<int, int>> signs;
    for (int i = 0; i < 2000; ++i) {
        const SpawnPoint point = spawnPoint();
        const float dx = point.x - 1000;
        const float dy = point.y + 500;
        EXPECT_EQ(dx, std::floor(dx));
        EXPECT_EQ(dy, std::floor(dy));
        // For the 800 x 600 window the offset runs from half the window's size to one pixel short
        // of the full size, on either side. It is never 0, so its sign names the side.
        EXPECT_GE(std::fabs(dx), 400);
        EXPECT_LE(std::fabs(dx), 799);
        EXPECT_GE(std::fabs(dy), 300);
        EXPECT_LE(std::fabs(dy), 599);
        signs.insert({dx > 0 ? 1 : -1, dy > 0 ? 1 : -1});
    }
    EXPECT_EQ(signs.size(), 4u);
}

TEST_F(SpawnerTest, AStepAddsAtMostOneCreatureAndOnePlantBelowTheLimits)
{
    // Each row gives the two limits, the plants already there, whether a player exists, and the
    // counts of creatures and plants after one step. Four plants under a limit of 5 become five,
    // five stay five, and without a player nothing is added.
    const struct {
        int maxSpawn, maxEdibles, plantsBefore;
        bool player;
        int creatures, plants;
    } cases[] = {{8, 12, 0, true, 1, 1}, {0, 12, 0, true, 0, 1},  {8, 5, 5, true, 1, 5},
                 {8, 5, 4, true, 1, 5},  {8, 12, 0, false, 0, 0}, {0, 0, 0, true, 0, 0}};
    Spawner spawner;
    for (const auto& c : cases) {
        unitManager().removeAll();
        settings.max_spawn = c.maxSpawn;
        settings.max_edibles = c.maxEdibles;
        if (c.player)
            make(1);
        for (int i = 0; i < c.plantsBefore; ++i)
            make(3, static_cast<float>(i), 0);
        spawner.step();
        EXPECT_EQ(unitManager().countOfType(2), c.creatures) << c.maxSpawn << " " << c.maxEdibles;
        EXPECT_EQ(unitManager().countOfType(3), c.plants) << c.maxSpawn << " " << c.maxEdibles;
    }
}

TEST_F(SpawnerTest, ATinyWindowAndALevelZeroPlayerSpawnAtThePlayer)
{
    // A window of one pixel leaves 0 as the only offset, so both new units land exactly on the
    // player.
    settings.windows_width = 1;
    settings.windows_height = 1;
    settings.max_spawn = 1;
    settings.max_edibles = 1;
    Unit* player = make(1, 30, 40);
    ASSERT_NE(player, nullptr);
    // Level 0 would put the upper bound at 0 + 3 = 3, below the lower bound of 4; the creature
    // must then get 4.
    player->setParam("level", 0);
    Spawner().step();
    ASSERT_EQ(unitManager().unitCount(), 3u);
    // The step makes the creature before the plant, so the creature has the older of the last two
    // ids.
    for (unsigned id : {unitManager().nextUnitId() - 2, unitManager().nextUnitId() - 1}) {
        const Unit* spawned = unitManager().findUnit(id);
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->x, 30.0f);
        EXPECT_EQ(spawned->y, 40.0f);
    }
    EXPECT_EQ(unitManager().findUnit(unitManager().nextUnitId() - 2)->param("level"), 4.0f);
}

TEST_F(SpawnerTest, NewCreaturesStartBetweenLevelFourAndThePlayersLevelPlusThree)
{
    settings.max_spawn = 1;
    Unit* player = make(1);
    ASSERT_NE(player, nullptr);
    player->setParam("level", 5);
    std::set<float> levels;
    for (int i = 0; i < 200; ++i) {
        Spawner().step();
        // The newest id is the creature's only if no plant was made after it, which the type check
        // below confirms.
        Unit* creature = unitManager().findUnit(unitManager().nextUnitId() - 1);
        ASSERT_NE(creature, nullptr);
        ASSERT_EQ(creature->unitTypeCode(), 2);
        levels.insert(creature->param("level"));
        // Makes room under the limit of 1; otherwise the next step would add no creature.
        unitManager().removeUnit(creature);
    }
    // Level 5 gives the range 4 to 5 + 3 = 8. Comparing whole sets demands that both ends and all
    // levels between turn up in the 200 draws, and nothing else.
    EXPECT_EQ(levels, (std::set<float>{4, 5, 6, 7, 8}));
}

} // namespace
