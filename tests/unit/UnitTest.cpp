/*
 * Checks single units: distance, parameters, the class and definition a type code leads to,
 * animation frames and growth by levels. Most tests edit the fixture's definitions, load them and
 * then make units through the manager, as a unit takes its values when it is made. The walking
 * tests instead build a creature of their own and set its direction and distance directly, so
 * frame numbers can be checked without moving anything. Growth tests call levelUp and compare the
 * parameters and scale afterwards.
 */
#include "UnitTestSupport.h"

#include "graphics/Sprite.h"
#include "units/Corpse.h"
#include "units/DynamicUnit.h"
#include "units/Entity.h"
#include "units/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using UnitBase = UnitFixture;
using Animation = UnitFixture;
using Growth = UnitFixture;

// Walkers are made outside the manager and cut no frames from the sheet, so
// their grid needs only room for the directions' frames: 2 x 20.
class Walking : public UnitFixture {
protected:
    // The base set-up has to run first, because it clears the definitions and writes the
    // creature's entry that is changed here. Its 2 x 3 grid has six frames, too few for the down
    // frames 8 to 11.
    void SetUp() override
    {
        UnitFixture::SetUp();
        definition("entity", "ut-beast")["imagerows"] = "20";
        loadDefinitions();
    }
};

// A creature made outside the manager, whose walking state a test sets.
class Walker : public DynamicUnit {
public:
    // Does by hand what the manager does for other units: the type is set first, then the
    // definition and the animation are loaded. The checks are EXPECT because the ASSERT forms
    // return from the function, which a constructor does not allow.
    Walker()
    {
        setKind(2);
        EXPECT_TRUE(load(0));
        EXPECT_TRUE(loadAnimation());
    }

    // Opens the protected table to the tests. Neither accessor checks the index, which must be 0
    // to 7.
    DirectionFrames frames(int index) const { return directions[index]; }
    void setFrames(int index, DirectionFrames stored) { directions[index] = stored; }
    // Puts the unit into a walking state without a step. The direction points into the table
    // rather than copying the entry, so frames stored there are the ones used; the distance
    // replaces any earlier one.
    void walk(int index, float distance)
    {
        direction = &directions[index];
        walked = distance;
    }
};

// Positions in the directions table, which goes round from down through leftdown, left and leftup
// to up at 4, then back by the right side to rightdown at 7.
const int down = 0;
const int left = 2;

// A cast also succeeds for a base class, so a derived class has to be asked for before its base:
// with AnimatedUnit first, the classes derived from it would never be named. Null passes no cast
// and gives "Unit".
std::string className(const Unit* unit)
{
    if (dynamic_cast<const Player*>(unit))
        return "Player";
    if (dynamic_cast<const Entity*>(unit))
        return "Entity";
    if (dynamic_cast<const Corpse*>(unit))
        return "Corpse";
    if (dynamic_cast<const Plant*>(unit))
        return "Plant";
    if (dynamic_cast<const AnimatedUnit*>(unit))
        return "AnimatedUnit";
    return "Unit";
}

// Clears two of the three colours, so isWhite turns true again only after something has set both
// back to 255. The unit must have a sprite with a colour; neither pointer is checked.
void tint(Unit* unit)
{
    Color& colour = *unit->unitSprite()->color;
    colour.green = 0;
    colour.blue = 0;
}

bool isWhite(const Unit* unit)
{
    const Color& colour = *unit->unitSprite()->color;
    return colour.red == 255 && colour.green == 255 && colour.blue == 255;
}

TEST(UnitDistance, IsTheEuclideanDistanceAndZeroToNone)
{
    // Both units start at the origin. The first distance is the 3-4-5 triangle; after the second
    // move the differences are 6 and 8, which gives 10.
    Unit a;
    Unit b;
    a.placeAt(3, 4);
    EXPECT_EQ(a.distanceTo(nullptr), 0.0f);
    EXPECT_EQ(a.distanceTo(&b), 5.0f);
    EXPECT_EQ(b.distanceTo(&a), 5.0f);
    b.placeAt(-3, 12);
    EXPECT_EQ(a.distanceTo(&b), 10.0f);
}

TEST_F(UnitBase, UnitsMoreThan2000PixelsFromThePlayerGoAtTheFollowingStep)
{
    // Exactly 2000 is still near, also along the diagonal, where 1200 and 1600 give 2000. The last
    // unit is under 2000 on each axis but about 2052 away, so a test of each axis alone would miss
    // it.
    const struct {
        float x, y;
        bool marked;
    } cases[] = {{2000, 0, false}, {0, -2000.5f, true}, {1200, 1600, false}, {-1500, 1400, true}};
    make(1, 0, 0);
    std::vector<Unit*> units;
    for (const auto& c : cases)
        units.push_back(make(7, c.x, c.y));

    // The first step only marks the far units, so their pointers may still be followed here. The
    // second step removes them, which is why the ids are read in between.
    step(16);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->isDeleted(), cases[i].marked) << cases[i].x << "," << cases[i].y;
        EXPECT_EQ(unitManager().findUnit(units[i]->unitId()), units[i]) << "still there until the next step";
    }
    const unsigned farId = units[1]->unitId();
    const unsigned nearId = units[0]->unitId();
    step(16);
    EXPECT_EQ(unitManager().findUnit(farId), nullptr);
    EXPECT_EQ(unitManager().findUnit(nearId), units[0]);
    // The player and the two near units remain.
    EXPECT_EQ(unitManager().unitCount(), 3u);
}

TEST_F(UnitBase, WithoutAPlayerNoUnitIsTooFar)
{
    Unit* player = make(1, 0, 0);
    Unit* far = make(7, 5000, 5000);
    // The player is made and then removed, so a distance still measured to the old one would show:
    // the far unit is about 7071 away. Two steps are needed, as one marks and the next removes.
    unitManager().removeUnit(player);
    step(16);
    step(16);
    EXPECT_FALSE(far->isDeleted());
    EXPECT_EQ(unitManager().findUnit(far->unitId()), far);
}

TEST_F(UnitBase, ParametersAreMadeOnTheirFirstReadAndStayInPlace)
{
    Unit* unit = make(2);
    // findParam only looks, while param creates a missing entry with 0. The order of these lines
    // matters, since the read by param makes the entry that the next lookup finds.
    EXPECT_EQ(unit->findParam("kills"), nullptr) << "nothing can be bound to kills before the first kill";
    EXPECT_EQ(unit->param("kills"), 0.0f);
    ASSERT_NE(unit->findParam("kills"), nullptr);
    EXPECT_EQ(unit->findParam("kills"), &unit->param("kills"));

    // The reference is held while 100 entries are added; storage that moves its elements as it
    // grows would leave it dangling. Writing 3 and adding 1.5 through the unit must then show as
    // 4.5 here.
    float& hp = unit->param("hp");
    for (int i = 0; i < 100; ++i)
        unit->setParam("extra" + std::to_string(i), static_cast<float>(i));
    unit->setParam("hp", 3);
    unit->addToParam("hp", 1.5f);
    EXPECT_EQ(hp, 4.5f) << "a reference survives the parameters added after it";
    // Adding to a missing parameter starts from 0.
    unit->addToParam("fresh", -2);
    EXPECT_EQ(*unit->findParam("fresh"), -2.0f);
}

TEST_F(UnitBase, TheTypeCodeGivesTheClassAndTheKind)
{
    // Codes other than 1 to 4 give a plain Unit of kind entity, which still reports the code it
    // was asked for, even 0 or a negative one.
    const struct {
        int code;
        const char* className;
        const char* kind;
    } cases[] = {{1, "Player", "entity"}, {2, "Entity", "entity"}, {3, "Plant", "plant"}, {4, "Corpse", "corpse"},
                 {7, "Unit", "entity"},   {0, "Unit", "entity"},   {-3, "Unit", "entity"}};
    for (const auto& c : cases) {
        Unit* unit = make(c.code);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(className(unit), c.className) << c.code;
        EXPECT_EQ(unit->unitKind(), c.kind) << c.code;
        EXPECT_EQ(unit->unitTypeCode(), c.code);
    }
}

TEST_F(UnitBase, TheEntryComesFromMeetingAndItsNameFieldRedirectsEveryRead)
{
    // The alias has a width of 10 and hp of 1, but its name leads to the target, so 24 and 77 must
    // come back. The define helper adds a name by itself, hence the erase for the nameless entry,
    // whose own 24 and 5 must not be read.
    define("entity", "ut-alias", {{"name", quoted("ut-target")}, {"width", "10"}, {"hp", "1"}});
    define("entity", "ut-target",
           {{"width", "24"}, {"height", "8"}, {"imagecols", "3"}, {"imagerows", "1"}, {"hp", "77"}, {"damage", "4"}});
    define("entity", "ut-nameless", {{"width", "24"}, {"hp", "5"}}).erase("name");
    const struct {
        const char* entry;
        const char* name;
        int width;
        int imagecols;
        float hp;
    } cases[] = {{"ut-beast", "ut-beast", 32, 2, 50}, {"ut-alias", "ut-target", 24, 3, 77}, {"ut-nameless", "", 0, 0, 0}};
    for (const auto& c : cases) {
        pickOnly("entity", c.entry);
        loadDefinitions();
        // Entries without weight are never picked.
        for (int i = 0; i < 10; ++i) {
            // The nameless entry has no image: its units report "No animation".
            Unit* unit = nullptr;
            // Captures what is printed while the unit is made.
            printed([&] { unit = make(2); });
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->unitName(), c.name) << c.entry;
            EXPECT_EQ(unit->sheet().name, c.name) << c.entry;
            EXPECT_EQ(unit->sheet().width, c.width) << c.entry;
            EXPECT_EQ(unit->sheet().imagecols, c.imagecols) << c.entry;
            EXPECT_EQ(unit->param("hp"), c.hp) << c.entry;
        }
    }
}

TEST_F(UnitBase, ACreatureStartsFromItsDefinition)
{
    define("entity", "ut-empty", {{"width", "32"}, {"height", "16"}});
    // The second entry gives little more than a size. Whatever is the same in both columns, such
    // as fed 100 or level 1, is a start value that needs no definition; hp, damage and speed fall
    // to 0 without one, and hpmax starts equal to hp.
    const struct {
        const char* param;
        float defined, empty;
    } params[] = {{"hp", 50, 0},      {"hpmax", 50, 0}, {"fed", 100, 100}, {"exp", 20, 20}, {"expmax", 200, 200},
                  {"damage", 10, 0},  {"level", 1, 1},  {"speed", 2, 0},   {"days", 0, 0}};
    for (const char* entry : {"ut-beast", "ut-empty"}) {
        pickOnly("entity", entry);
        loadDefinitions();
        for (int code : {1, 2}) {
            Unit* unit = make(code);
            ASSERT_NE(unit, nullptr);
            for (const auto& p : params) {
                const float* value = unit->findParam(p.param);
                ASSERT_NE(value, nullptr) << entry << " " << p.param;
                // The entry is a plain char pointer, so one side is made a string to compare the
                // text and not the addresses.
                EXPECT_EQ(*value, entry == std::string("ut-beast") ? p.defined : p.empty) << entry << " " << p.param;
            }
            EXPECT_EQ(unit->findParam("kills"), nullptr) << "kills appear with the first kill";
        }
    }
}

TEST_F(Animation, MovingUnitsStartAtAThirdOfTheirFrameSize)
{
    // Creatures and the player start at 0.35, which makes a 32 x 16 frame 11.2 x 5.6; plants and
    // plain units keep their full frame size.
    const struct {
        int code;
        float scale, width, height;
    } cases[] = {{2, 0.35f, 0.35f * 32, 0.35f * 16}, {1, 0.35f, 0.35f * 32, 0.35f * 16},
                 {3, 1, 16, 16},                     {7, 1, 32, 16}};
    for (const auto& c : cases) {
        Unit* unit = make(c.code);
        ASSERT_NE(unit, nullptr);
        EXPECT_FLOAT_EQ(unit->unitScale(), c.scale) << c.code;
        EXPECT_FLOAT_EQ(unit->unitSprite()->width, c.width) << c.code;
        EXPECT_FLOAT_EQ(unit->unitSprite()->height, c.height) << c.code;
    }
}

TEST_F(Walking, EachDirectionReadsItsFirstFrameAndCount)
{
    definition("entity", "ut-beast")["animation"] =
        "{ down = { 8, 4 }, leftdown = { 1, 1 }, left = { 4, 4 }, leftup = { 12, 2 }, up = { 16, 3 },"
        " rightup = { 20, 5 }, right = { 24, 6 }, rightdown = { 30, 7, 99 } }";
    loadDefinitions();
    Walker walker;
    // In the order of the directions table. The third number given for rightdown is ignored.
    const int expected[8][2] = {{8, 4}, {1, 1}, {4, 4}, {12, 2}, {16, 3}, {20, 5}, {24, 6}, {30, 7}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(walker.frames(i).first, expected[i][0]) << DynamicUnit::directionNames[i];
        EXPECT_EQ(walker.frames(i).count, expected[i][1]) << DynamicUnit::directionNames[i];
    }

    // Neither a table of one number nor a bare number counts as a direction, and a direction left
    // out stays at first frame 0 and count 0.
    definition("entity", "ut-beast")["animation"] = "{ down = { 2 }, left = { 4, 4 }, up = 5 }";
    loadDefinitions();
    Walker sparse;
    EXPECT_EQ(sparse.frames(down).first, 0) << "a single number is not a direction";
    EXPECT_EQ(sparse.frames(down).count, 0);
    EXPECT_EQ(sparse.frames(4).count, 0);
    EXPECT_EQ(sparse.frames(left).first, 4);

    // The grid has 40 frames, so 36 + 4 just fits and 37 + 4 = 41 does not. The others have a
    // negative first frame or count, an infinity from 1/0 or a NaN from 0/0.
    definition("entity", "ut-beast")["animation"] =
        "{ down = { 36, 4 }, leftdown = { 37, 4 }, left = { -1, 2 }, leftup = { 1/0, 4 }, up = { 0/0, 2 },"
        " rightup = { 2, -3 }, right = { 2, 0/0 }, rightdown = { 'x', 2 } }";
    loadDefinitions();
    std::unique_ptr<Walker> unfitting;
    // The walker is made inside the capture, as it reports while loading its animation, and is
    // kept by the pointer outside to be looked at afterwards.
    const std::string output = printed([&] { unfitting = std::make_unique<Walker>(); });
    EXPECT_EQ(unfitting->frames(down).first, 36) << "the last four frames of 40";
    // Directions 1 to 6 are the refused ones; each must be reset to 0, 0 and named in the output.
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(unfitting->frames(i).first, 0) << DynamicUnit::directionNames[i];
        EXPECT_EQ(unfitting->frames(i).count, 0) << DynamicUnit::directionNames[i];
        EXPECT_NE(output.find(std::string("animation ") + DynamicUnit::directionNames[i] + " with"), std::string::npos)
            << output;
    }
    EXPECT_EQ(unfitting->frames(7).count, 2) << "a frame that is no text of a number reads as 0";
    EXPECT_NE(output.find("3: Config ut-beast: animation leftup with first frame inf and count 4 does not fit its "
                          "2 x 20 frames; walking that way shows frame 0.\n"),
              std::string::npos)
        << output;
}

TEST_F(Walking, TheWalkingFrameAdvancesEvery20Pixels)
{
    definition("entity", "ut-beast")["animation"] = "{ down = { 8, 4 }, left = { 5, 1 } }";
    loadDefinitions();
    Walker walker;
    // The frame is the first one plus the whole 20-pixel steps walked, modulo the count. For down,
    // 59.9 is 2 steps and gives 8 + 2 = 10; 80 is 4 steps and wraps to 8; 1000 is 50 steps,
    // remainder 2, so 10. With a count of 1 the frame stays put.
    const struct {
        int direction;
        float walked;
        int frame;
    } cases[] = {{down, 0, 8},    {down, 19.9f, 8},  {down, 59.9f, 10}, {down, 60, 11},
                 {down, 80, 8},   {down, 1000, 10},  {left, 0, 5},      {left, 61, 5}};
    for (const auto& c : cases) {
        walker.walk(c.direction, c.walked);
        EXPECT_EQ(walker.walkingFrame(), c.frame) << c.direction << " " << c.walked;
    }
}

// Whatever a direction holds and however far the unit walked, no int overflows.
TEST_F(Walking, TheWalkingFrameIsSafeWhateverIsStored)
{
    const int most = 2147483647;
    // An infinite or NaN distance and a count below 1 give the first frame. 150000025 steps leave
    // remainder 1 of 4, so 8 + 1 = 9. From the largest int, 100 pixels are 5 steps, remainder 1,
    // and the sum stops at the largest int instead of wrapping to a negative frame.
    const struct {
        int first, count;
        float walked;
        int frame;
    } cases[] = {
        {8, 4, HUGE_VALF, 8},
        {8, 4, std::nanf(""), 8},
        {8, 4, 3000000512.0f, 9}, // 150000025 steps, beyond the int range in pixels
        {most, 4, 100, most},      // a frame past the ints is past every frame set
        {most - 1, 4, 40, most},
        {-most - 1, 4, 40, -most + 1},
        {3, -5, 100, 3},
    };
    for (const auto& c : cases) {
        Walker walker;
        // Written past the loading step, which would have replaced frames that do not fit the
        // grid.
        walker.setFrames(down, {c.first, c.count});
        walker.walk(down, c.walked);
        EXPECT_EQ(walker.walkingFrame(), c.frame) << c.first << ", " << c.count << " at " << c.walked;
    }
}

TEST_F(Walking, StandingStillShowsTheFirstFrameOfTheLastDirection)
{
    Walker walker;
    walker.setFrame(3);
    // No direction is set until the unit walks, so there is no first frame to go back to yet.
    walker.resetFrame();
    EXPECT_EQ(walker.currentFrame(), 3) << "a unit that never walked keeps its frame";
    // 45 pixels are 2 whole steps, so the frame is 8 + 2 = 10; standing still then returns to 8.
    walker.walk(down, 45);
    walker.setFrame(walker.walkingFrame());
    EXPECT_EQ(walker.currentFrame(), 10);
    walker.resetFrame();
    EXPECT_EQ(walker.currentFrame(), 8);
}

TEST_F(Animation, ThePeriodicActionRunsOncePerIntervalAndDropsTheRest)
{
    Unit* plant = make(3);
    ASSERT_NE(plant, nullptr);
    std::vector<int> whitened;
    for (int i = 1; i <= 7; ++i) {
        // Tinted anew before each step, so white afterwards means that the action ran in this very
        // step.
        tint(plant);
        step(300);
        if (isWhite(plant))
            whitened.push_back(i);
    }
    // The action runs at 600 ms and the 100 ms over the interval are dropped. If they were carried
    // over, the steps would be 2, 4, 5 and 7.
    EXPECT_EQ(whitened, (std::vector<int>{2, 4, 6})) << "every 600 ms with 500 ms and steps of 300 ms";
}

TEST_F(Animation, ASheetWithoutAnImageIsReportedAndStillRegistered)
{
    define("entity", "ut-imageless", {{"image", quoted("ut-absent.png")}, {"width", "32"}, {"height", "16"}});
    pickOnly("entity", "ut-imageless");
    loadDefinitions();
    // The default image has to be absent as well, or the unit could be drawn with that instead.
    settings.default_image_name = "ut-absent-default.png";
    Unit* unit = nullptr;
    const std::string output = printed([&] { unit = make(2); });
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->unitSprite()->image, nullptr);
    EXPECT_NE(output.find("3: No animation for ut-imageless\n"), std::string::npos) << output;
}

TEST_F(Growth, ALevelUpFollowsTheWorkedExample)
{
    auto* unit = dynamic_cast<DynamicUnit*>(make(2));
    ASSERT_NE(unit, nullptr);
    // Just enough for the level, whose expmax starts at 200: the level-up uses up all of it and
    // leaves 0.
    unit->setParam("exp", 200);
    unit->levelUp(1);
    EXPECT_EQ(unit->param("level"), 2.0f);
    EXPECT_FLOAT_EQ(unit->unitScale(), 0.35f);
    EXPECT_FLOAT_EQ(unit->param("exp"), 0.0f);
    // Reaching level 2 adds 10 x 2 to the maximum of 50, and full health stays full.
    EXPECT_FLOAT_EQ(unit->param("hpmax"), 70.0f);
    EXPECT_FLOAT_EQ(unit->param("hp"), 70.0f);
    EXPECT_NEAR(unit->param("expmax"), 197.004f, 0.001f);
    EXPECT_FLOAT_EQ(unit->unitSprite()->width, 0.35f * 32);
}

TEST_F(Growth, LevelsRaiseTheScaleAndKeepTheShareOfHealth)
{
    // Each level reached adds ten times its number to hpmax: 50 + 20 + 30 + 40 = 140 at level 4.
    // Half health stays half, 25 of 50 becoming 35 of 70. The scale is log(level) / log(40), held
    // between 0.35 and 1.3: level 3 gives about 0.30 and stays at 0.35, level 120 gives 1.2978,
    // and level 121 is the first to reach the upper limit. A count of zero or less changes
    // nothing.
    const struct {
        int count;
        float hp, hpmax;
        float level, scale, newHp, newHpmax;
    } cases[] = {
        {0, 50, 50, 1, 0.35f, 50, 50},     {-2, 50, 50, 1, 0.35f, 50, 50},
        {1, 25, 50, 2, 0.35f, 35, 70},     {2, 50, 50, 3, 0.35f, 100, 100},
        {1, 0, 0, 2, 0.35f, 0, 20}, // no health to keep, and no division by zero
        {3, 50, 50, 4, std::log(4.0f) / std::log(40.0f), 140, 140},
        {119, 50, 50, 120, 1.2978f, 72640, 72640},
        {120, 50, 50, 121, 1.3f, 73850, 73850},
        {300, 50, 50, 301, 1.3f, 454550, 454550},
    };
    for (const auto& c : cases) {
        auto* unit = dynamic_cast<DynamicUnit*>(make(2));
        ASSERT_NE(unit, nullptr);
        unit->setParam("hp", c.hp);
        unit->setParam("hpmax", c.hpmax);
        unit->levelUp(c.count);
        EXPECT_EQ(unit->param("level"), c.level) << c.count;
        EXPECT_NEAR(unit->unitScale(), c.scale, 0.0001f) << c.count;
        // The tolerance grows with the value, since a float near 454550 is far coarser than one
        // near 35.
        EXPECT_NEAR(unit->param("hp"), c.newHp, c.newHp * 1e-5f) << c.count;
        EXPECT_NEAR(unit->param("hpmax"), c.newHpmax, c.newHpmax * 1e-5f) << c.count;
    }
}

} // namespace
