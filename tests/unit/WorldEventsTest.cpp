// What the world tells its listener: each event with the units and the place
// it concerns, in the order things happen.

#include "LifeTestSupport.h"

#include "units/Player.h"
#include "units/UnitManager.h"
#include "world/DayTime.h"
#include "world/WorldEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A copy of an event that can be kept and compared after the call. The name is held as a string of
// its own, so it does not depend on the event's lifetime. Amounts are compared exactly, without a
// tolerance.
struct Told {
    WorldEventKind kind;
    unsigned unit;
    unsigned other;
    float amount;
    std::string name;

    bool operator==(const Told& o) const
    {
        return kind == o.kind && unit == o.unit && other == o.other && amount == o.amount && name == o.name;
    }
};

// With this gtest prints the fields of an event when a comparison fails, and not its raw bytes.
std::ostream& operator<<(std::ostream& out, const Told& told)
{
    return out << "{kind " << static_cast<int>(told.kind) << ", unit " << told.unit << ", other " << told.other
               << ", amount " << told.amount << ", name \"" << told.name << "\"}";
}

// The listener of these tests. Events and places grow together, one entry each per event, and
// take() empties both, so places have to be read before take() is called.
class Recorder : public WorldListener {
public:
    void onWorldEvent(const WorldEvent& event) override
    {
        told.push_back({event.kind, event.unit, event.other, event.amount, std::string(event.name)});
        places.push_back({event.x, event.y});
    }
    // The events told since the last call.
    std::vector<Told> take()
    {
        std::vector<Told> taken;
        taken.swap(told);
        places.clear();
        return taken;
    }

    std::vector<Told> told;
    std::vector<std::pair<float, float>> places;
};

class WorldEventsTest : public LifeFixture {
protected:
    void SetUp() override
    {
        LifeFixture::SetUp();
        fillCells(6, 1);
        worldEvents().setListener(&recorder);
    }

    void TearDown() override
    {
        // The recorder is a member of the fixture and goes with it, so the world has to let go of
        // its pointer first.
        worldEvents().setListener(nullptr);
        LifeFixture::TearDown();
    }

    Recorder recorder;
};

using Kind = WorldEventKind;

TEST_F(WorldEventsTest, FightsMissesDeathsBitesAndLevelsAreToldWithTheirUnits)
{
    auto* player = makeAs<Player>(1, 0, 16);
    auto* creature = makeAs(2, 30, 16);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(creature, nullptr);
    const unsigned p = player->unitId();
    const unsigned c = creature->unitId();

    // Fed 100 gives the full damage of 10, minus the blow's cost.
    player->attackNearest();
    EXPECT_EQ(recorder.take(), (std::vector<Told>{{Kind::hit, p, c, 9.99f, ""}}));
    // At 500 the creature is out of reach. The miss is still told, with 0 for the unit that was
    // not hit.
    creature->x = 500;
    player->attackNearest();
    EXPECT_EQ(recorder.places, (std::vector<std::pair<float, float>>{{0.0f, 16.0f}})) << "where the player stands";
    EXPECT_EQ(recorder.take(), (std::vector<Told>{{Kind::attackMissed, p, 0, 0, ""}}));

    // Going up two levels at once is told as two events, each with the level reached as its
    // amount: 2, then 3.
    creature->levelUp(2);
    EXPECT_EQ(recorder.take(), (std::vector<Told>{{Kind::levelUp, c, 0, 2, ""}, {Kind::levelUp, c, 0, 3, ""}}));

    // Struck back at the player, the creature dies of its next wound.
    creature->setParam("hp", 0);
    step(20);
    const std::vector<Told> death = recorder.take();
    ASSERT_EQ(death.size(), 1u);
    EXPECT_EQ(death[0], (Told{Kind::death, c, p, 0, ""}));
    step(20);
    // The corpse is a unit of its own, made after the creature's death, and takes the next free
    // id, c + 1.
    const Unit* corpse = unitManager().findUnit(c + 1);
    ASSERT_NE(corpse, nullptr);
    ASSERT_EQ(corpse->unitTypeCode(), 4);
    player->setParam("fed", 50);
    player->x = corpse->x;
    player->eatNearest();
    const std::vector<Told> bite = recorder.take();
    ASSERT_EQ(bite.size(), 1u);
    EXPECT_EQ(bite[0].kind, Kind::eat);
    EXPECT_EQ(bite[0].unit, p);
    EXPECT_EQ(bite[0].other, corpse->unitId());
    EXPECT_FLOAT_EQ(bite[0].amount, player->param("damage") / 50.0f * 100.0f);

    // Without player_dies the player's unit lives on below 0.
    player->setParam("hp", -1);
    step(20);
    EXPECT_EQ(recorder.take(), std::vector<Told>{});
    // The setting is read while the game runs, so the same player with hp below 0 dies at the next
    // step. The player's death is told first and the general one second, both with 0 because no
    // unit caused them.
    settings.player_dies = 1;
    step(20);
    EXPECT_EQ(recorder.take(), (std::vector<Told>{{Kind::playerDeath, p, 0, 0, ""}, {Kind::death, p, 0, 0, ""}}));
}

TEST_F(WorldEventsTest, AStepIsToldEachTimeTheWalkingFrameMovesOn)
{
    auto* player = makeAs<Player>(1, 0, 16);
    ASSERT_NE(player, nullptr);
    player->setDirection(1, 1);
    // 2 pixels a step: a stride of 20 pixels every ten steps.
    for (int i = 0; i < 45; ++i)
        step(20);
    const std::vector<Told> steps = recorder.take();
    EXPECT_EQ(steps, std::vector<Told>(4, {Kind::step, player->unitId(), 0, 0, ""}));
}

TEST_F(WorldEventsTest, TheDayClockTellsEachNewPartAndEachNewDay)
{
    settings.day_length = 6; // 2500 ms an hour, from 10:00
    DayTime clock;
    clock.start(nullptr, nullptr);
    // From 10:00, 24 updates of one hour go once round the clock. The part it starts in is not
    // told, so Noon comes first and Morning last. The new day is told after Midnight has begun and
    // before Night.
    std::vector<Told> expected;
    for (const char* part : {"Noon", "Afternoon", "Evening", "Twilight", "Midnight"})
        expected.push_back({Kind::partOfDay, 0, 0, 0, part});
    expected.push_back({Kind::newDay, 0, 0, 0, ""});
    for (const char* part : {"Night", "Dawn", "Morning"})
        expected.push_back({Kind::partOfDay, 0, 0, 0, part});
    const int hour = 2500;
    for (int i = 0; i < 24; ++i)
        clock.update(&hour);
    EXPECT_EQ(recorder.take(), expected);
}

} // namespace
