/*
 * Drives creatures through level gain, hits, meals, death and idle conduct, and checks the
 * parameters, targets and corpses that result. Units come from makeAs(), which builds them on the
 * fixture's ut-walker definition with 50 hp and 10 damage; the tests then set parameters by hand
 * to reach the state they need. Time moves in two ways: step() runs a pass over the units, while
 * act() triggers the periodic action of one unit. A changed definition takes effect through
 * loadDefinitions(), so that call stands between the change and the making of a unit.
 */
#include "LifeTestSupport.h"

#include "units/Corpse.h"
#include "units/Entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using LifeTest = LifeFixture;
using ConductTest = LifeFixture;

// With red false, this passes for any colour other than pure red, so it shows that the tint is
// gone but not which colour came back.
void expectRed(const Unit& unit, bool red, const std::string& what)
{
    const Color& colour = *unit.unitSprite()->color;
    EXPECT_EQ(colour.green == 0 && colour.blue == 0 && colour.red == 255, red) << what;
}

TEST_F(LifeTest, ExperienceRaisesOneLevelPerStep)
{
    // A new creature starts at level 1 with 50 hp. The level gained in the step raises hpmax to 70
    // and fills hp up to it.
    auto* unit = makeAs(2);
    ASSERT_NE(unit, nullptr);
    unit->setParam("exp", 200);
    step(16);
    EXPECT_EQ(unit->param("level"), 2);
    EXPECT_FLOAT_EQ(unit->unitScale(), 0.35f);
    EXPECT_FLOAT_EQ(unit->param("exp"), 0);
    EXPECT_FLOAT_EQ(unit->param("hpmax"), 70);
    EXPECT_FLOAT_EQ(unit->param("hp"), 70);
    EXPECT_NEAR(unit->param("expmax"), 197.004f, 1e-3);

    unit->setParam("exp", 1000);
    step(16);
    EXPECT_EQ(unit->param("level"), 3) << "one level per step";

    // The scale grows with the logarithm of the level up to 121.
    const struct {
        // The rows fit ln(level) / ln(40): level 4 gives 1.386 / 3.689 = 0.3758 and level 40 gives
        // exactly 1. Level 2 would give 0.188, so it is held at the lower bound of 0.35 seen
        // above; level 121 is the first whole level to reach the upper bound of 1.3.
        float level;
        float scale;
    } scales[] = {{4, 0.3758f}, {40, 1.0f}, {120, 1.2978f}, {121, 1.3f}, {500, 1.3f}};
    for (const auto& c : scales) {
        // Setting the level does not test the scale by itself; starting one below and calling
        // levelUp(1) lands on the wanted level through the code that computes it.
        unit->setParam("level", c.level - 1);
        unit->levelUp(1);
        EXPECT_NEAR(unit->unitScale(), c.scale, 1e-4) << c.level;
    }
    // A definition's "growth" adds that much per level from 0.35 instead,
    // within the same bounds.
    const struct {
        // The value is Lua text. At 0.05, level 10 gives 0.35 + 9 * 0.05 = 0.8, and level 21 gives
        // 1.35, cut to 1.3. A negative growth stays at 0.35, and so does 0/0, which is not a
        // number.
        const char* growth;
        float level;
        float scale;
    } grown[] = {{"0.05", 2, 0.4f}, {"0.05", 10, 0.8f}, {"0.05", 21, 1.3f}, {"-1", 5, 0.35f}, {"0/0", 4, 0.35f}};
    for (const auto& c : grown) {
        defineLike("entity", "ut-grower", "ut-walker")["growth"] = c.growth;
        pickOnly("entity", "ut-grower");
        loadDefinitions();
        auto* grower = makeAs(2);
        ASSERT_NE(grower, nullptr);
        grower->setParam("level", c.level - 1);
        grower->levelUp(1);
        EXPECT_NEAR(grower->unitScale(), c.scale, 1e-4) << c.growth << " at " << c.level;
        unitManager().removeUnit(grower);
    }
    // The unit still has level 500 from the last row of the scale table; a step of zero or less
    // must leave it there.
    const float level = unit->param("level");
    unit->levelUp(0);
    unit->levelUp(-2);
    EXPECT_EQ(unit->param("level"), level);
}

TEST_F(LifeTest, AHitCostsSatiationTintsTheVictimAndMakesItFightBack)
{
    auto* attacker = makeAs(2);
    auto* victim = makeAs(2, 10, 0);
    ASSERT_TRUE(attacker && victim);
    // The cost of 0.1 is taken before the damage is worked out: fed falls from 100 to 99.9, and
    // the hit is 10 * 99.9 / 100 = 9.99.
    attacker->attack(victim);
    EXPECT_FLOAT_EQ(attacker->param("fed"), 99.9f);
    EXPECT_NEAR(victim->param("hp"), 50 - 9.99f, 1e-4);
    EXPECT_EQ(victim->targetId(), attacker->unitId());
    expectRed(*victim, true, "hit");

    // After the cost, fed is 2.9, which would make a hit of 0.29; the damage is raised to the
    // minimum of 0.4.
    attacker->setParam("fed", 3);
    attacker->attack(victim);
    EXPECT_NEAR(victim->param("hp"), 50 - 9.99f - 0.4f, 1e-4) << "the smallest hit";

    attacker->attack(attacker);
    attacker->attack(nullptr);
    EXPECT_EQ(attacker->param("hp"), 50);
    EXPECT_NEAR(attacker->param("fed"), 2.9f, 1e-5) << "no hit, no cost";

    victim->act();
    expectRed(*victim, false, "the tint goes with the periodic action");
}

TEST_F(LifeTest, EatingHealsAndFeedsByHunger)
{
    // The expected values fit a bite of 10 * 100 / fed: 20 at fed 50, 11.111 at 90 and 10 at 100.
    // The hungry eater turns the whole bite into fed, 20 * 2 = 40. The nearly full one splits it,
    // 5.556 to hp and 5.556 to fed. The full one puts it all into hp, up to hpmax.
    struct Case {
        const char* what;
        float fed;
        float level;
        float hp;
        float nutritive;
        float hpAfter;
        float fedAfter;
        float foodLoss;
    };
    const Case cases[] = {
        {"hungry: fed only", 50, 1, 50, 2, 50, 90, 20},
        {"nearly full: healed and fed", 90, 2, 30, 1, 35.556f, 95.556f, 11.111f},
        {"full: healed by the bite", 100, 1, 30, 1, 40, 100, 10},
        {"healing stops at hpmax", 100, 1, 45, 1, 50, 100, 10},
    };
    for (const Case& c : cases) {
        auto* eater = makeAs(2);
        Unit* plant = make(3, 5, 0);
        ASSERT_TRUE(eater && plant);
        eater->setParam("fed", c.fed);
        eater->setParam("level", c.level);
        eater->setParam("hp", c.hp);
        // Setting the level by hand bypasses levelUp(), so hpmax gets its level 2 value of 70
        // here.
        if (c.level == 2)
            eater->setParam("hpmax", 70);
        plant->setParam("nutritive", c.nutritive);
        eater->eat(plant);
        EXPECT_NEAR(eater->param("hp"), c.hpAfter, 1e-3) << c.what;
        EXPECT_NEAR(eater->param("fed"), c.fedAfter, 1e-3) << c.what;
        EXPECT_NEAR(plant->param("hp"), 20 - c.foodLoss, 1e-3) << c.what;
        unitManager().removeAll();
    }

    auto* eater = makeAs(2);
    auto* other = makeAs(2, 5, 0);
    eater->eat(other);
    EXPECT_EQ(other->param("hp"), 50) << "creatures are no food";
}

TEST_F(LifeTest, ADeathLeavesACorpseStainedWithTheBloodColourAndRewardsTheKiller)
{
    struct Case {
        const char* what;
        const char* bloodcolor;
        int red;
        int green;
        int blue;
    };
    // The colours are Lua text. A fourth number such as 99 is ignored, and 1/0 is infinity, which
    // ends at 255.
    const Case cases[] = {
        {"three numbers", "{ 200, 10, 20, 99 }", 200, 10, 20},
        {"one number is grey", "{ 90 }", 90, 90, 90},
        {"two numbers are grey too", "{ 60, 10 }", 60, 60, 60},
        {"outside 0 to 255: the nearer end", "{ 300, -20, 1/0 }", 255, 0, 255},
        {"a grey outside too", "{ 256 }", 255, 255, 255},
        {"none keeps the stain", "{}", 255, 255, 255},
    };
    for (const Case& c : cases) {
        definition("entity", "ut-walker")["bloodcolor"] = c.bloodcolor;
        loadDefinitions();
        // The dying creature must be made last, because the corpse is looked up below under the id
        // that follows its own.
        auto* killer = makeAs(2, 50, 0);
        auto* dying = makeAs(2);
        ASSERT_TRUE(killer && dying);
        // Level 2 gives an hpmax of 70. With fed at 50, the corpse is expected to hold 70 * 50 /
        // 100 = 35 hp, and the killer's starting exp of 20 grows by 35.
        dying->levelUp(1);
        dying->setParam("fed", 50);
        // This hit links the victim to its killer; hp is then set to 0 by hand, and the death
        // still counts for the killer.
        killer->attack(dying);
        dying->setParam("hp", 0);
        const unsigned dyingId = dying->unitId();
        step(16);

        // The pass marks the creature as deleted but leaves the object in place, so its members
        // can still be read here. The next step drops it from the manager.
        EXPECT_TRUE(dying->isDeleted()) << c.what;
        auto* corpse = dynamic_cast<Corpse*>(unitManager().findUnit(dyingId + 1));
        ASSERT_NE(corpse, nullptr) << c.what;
        EXPECT_FLOAT_EQ(corpse->param("hp"), 35) << c.what;
        EXPECT_FLOAT_EQ(corpse->unitScale(), 0.35f) << c.what;
        EXPECT_FLOAT_EQ(corpse->x, dying->x) << c.what;
        ASSERT_NE(corpse->stain(), nullptr);
        EXPECT_NE(corpse->stain()->texCoords, nullptr) << "the corpse had its first update in the pass: " << c.what;
        EXPECT_EQ(corpse->stain()->color->red, c.red) << c.what;
        EXPECT_EQ(corpse->stain()->color->green, c.green) << c.what;
        EXPECT_EQ(corpse->stain()->color->blue, c.blue) << c.what;
        EXPECT_FLOAT_EQ(killer->param("exp"), 20 + 35) << c.what;
        EXPECT_FLOAT_EQ(killer->param("kills"), 1) << c.what;
        step(16);
        EXPECT_EQ(unitManager().findUnit(dyingId), nullptr);
        unitManager().removeAll();
    }
}

TEST_F(LifeTest, ACreatureWithoutACorpseStillRewardsAndGoes)
{
    define("corpse", "ut-carcass", {{"meeting", "0"}});
    loadDefinitions();
    auto* killer = makeAs(2, 50, 0);
    auto* dying = makeAs(2);
    ASSERT_TRUE(killer && dying);
    killer->attack(dying);
    // Health below zero is a death just as zero is, and the kill is credited in the same pass.
    dying->setParam("hp", -1);
    const std::size_t before = unitManager().unitCount();
    step(16);
    EXPECT_TRUE(dying->isDeleted());
    EXPECT_FLOAT_EQ(killer->param("kills"), 1);
    EXPECT_LE(unitManager().unitCount(), before + 1);
}

TEST_F(LifeTest, TheOpponentIsForgottenWhenGoneDeadOrFarAndNeverTouchedOnceDestroyed)
{
    auto* fighter = makeAs(2);
    ASSERT_NE(fighter, nullptr);
    // The limit is exclusive: an opponent 999 away is kept, one 1000 away is dropped.
    const struct {
        const char* what;
        float distance;
        float hp;
        bool destroy;
        bool forgotten;
    } cases[] = {
        {"near and alive", 999, 10, false, false},
        {"1000 away", 1000, 10, false, true},
        {"dead", 10, 0, false, true},
        {"destroyed", 10, 10, true, true},
    };
    for (const auto& c : cases) {
        auto* opponent = makeAs(2, c.distance, 0);
        ASSERT_NE(opponent, nullptr);
        opponent->attack(fighter);
        opponent->setParam("hp", c.hp);
        if (c.destroy) {
            unitManager().removeUnit(opponent);
            // target() has to be null as soon as the opponent is removed, before act() has had a
            // chance to clear the id.
            EXPECT_EQ(fighter->target(), nullptr) << c.what;
        }
        fighter->act();
        EXPECT_EQ(fighter->targetId() == 0, c.forgotten) << c.what;
        if (!c.destroy)
            unitManager().removeUnit(opponent);
    }
}

TEST_F(LifeTest, HungerAndDaysFollowTheLevel)
{
    auto* unit = makeAs(2);
    ASSERT_NE(unit, nullptr);
    unit->act();
    EXPECT_FLOAT_EQ(unit->param("fed"), 100) << "level 1 costs nothing";
    unit->setParam("level", 3);
    unit->act();
    // The hunger of one action is ln(level) * 0.2: nothing at level 1, about 0.22 at level 3.
    // Below, a fed of 1 does not sink to 0.78, because hunger stops at 1.
    EXPECT_NEAR(unit->param("fed"), 100 - std::log(3.0f) * 0.2f, 1e-4);
    unit->setParam("fed", 1);
    unit->act();
    EXPECT_FLOAT_EQ(unit->param("fed"), 1);

    unitManager().notifyNewDay();
    EXPECT_FLOAT_EQ(unit->param("days"), 1);
    // The new day adds 30 at level 3 to the 20 exp a creature starts with.
    EXPECT_FLOAT_EQ(unit->param("exp"), 20 + 30);
}

TEST_F(ConductTest, IdleCreaturesWanderByTheRandomSequence)
{
    auto* creature = makeAs<Entity>(2, 100, 100);
    ASSERT_NE(creature, nullptr);
    // The test draws the two offsets itself, each from -150 to 149, then seeds again so that act()
    // meets the same numbers. The creature is made before the seeding, so its making cannot use up
    // any of them.
    std::srand(11);
    const int ox = std::rand() % 300 - 150;
    const int oy = std::rand() % 300 - 150;
    std::srand(11);
    creature->act();
    ASSERT_TRUE(creature->walking());
    EXPECT_FLOAT_EQ(creature->moveTargetX(), 100.0f + static_cast<float>(ox));
    // The second draw is subtracted, unlike the first, and the order of the two draws matters too.
    EXPECT_FLOAT_EQ(creature->moveTargetY(), 100.0f - static_cast<float>(oy));
}

TEST_F(ConductTest, AHitCreatureChasesStrikesBackAndFleesWhenBadlyHurt)
{
    // Passable cells around the origin give the creature known ground to walk on.
    fillCells(12, 1);
    auto* player = makeAs(1, 0, 16);
    auto* creature = makeAs<Entity>(2, 200, 16);
    ASSERT_TRUE(player && creature);
    player->attack(creature);
    EXPECT_EQ(creature->targetId(), player->unitId());

    // Out of reach (35 pixels at scale 0.35): it walks to where the player stood.
    step(20);
    ASSERT_TRUE(creature->walking());
    EXPECT_FLOAT_EQ(creature->moveTargetX(), 0);
    EXPECT_LT(creature->x, 200);
    creature->act();
    EXPECT_EQ(player->param("hp"), 50) << "no strike from afar, and no wandering";

    // 20 pixels from the player is inside the reach of 35, so the same act() that did nothing from
    // afar now strikes.
    creature->placeAt(20, 16);
    // Taken before the strike and lowered by its cost, since the damage follows the fed that
    // remains.
    const float fed = creature->param("fed") - 0.1f;
    creature->act();
    EXPECT_NEAR(player->param("hp"), 50 - 10 * fed / 100, 1e-4) << "a strike within reach";

    // At a third of its health it runs 500 pixels away from the opponent,
    // once the walk under way is over.
    creature->setParam("hp", creature->param("hpmax") / 3);
    // Standing on its move target ends the walk in the next step; the flight begins in the step
    // after that, hence two steps.
    creature->placeAt(0, 16);
    step(20);
    EXPECT_FALSE(creature->walking()) << "arrived where the player stood";
    step(20);
    ASSERT_TRUE(creature->walking());
    // Creature and player share the point (0, 16), so there is no direction to flee along; the
    // target is then 500 further on both axes.
    EXPECT_FLOAT_EQ(creature->moveTargetX(), 500);
    EXPECT_FLOAT_EQ(creature->moveTargetY(), 516);
}

} // namespace
