/*
 * Plays the player's creature through real key bindings: each key code goes to the bindings, which
 * turn it into walking, attacking, eating, the stats toggle or exit, and the tests read the result
 * from the units. The walk takes effect in a step, while attacks and meals show at once. The rest
 * covers pausing, the reach of both actions and what the player's death changes. The stats toggle
 * and its counter are shared by all tests, so they have to be reset.
 */
#include "LifeTestSupport.h"

#include "engine/CEngine.h"
#include "engine/InputCode.h"
#include "input/Bindings.h"
#include "units/Player.h"
#include "units/Spawner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The player's creature on open ground, with the game's key bindings().
class PlayerTest : public LifeFixture {
protected:
    void SetUp() override
    {
        LifeFixture::SetUp();
        fillCells(6, 1);
        // The file must exist before it is loaded, and the configuration must be loaded before the
        // bindings read their keys from it.
        folder.write("keys.lua", "bindings = { game = { keys = { w = 'up', s = 'down', a = 'left', d = 'right',"
                                 " joyaxis01 = 'right', joyaxis00 = 'left', space = 'attack', e = 'eat',"
                                 " tab = 'toggleinterface', equals = 'attack', esc = 'exit' } } }\n");
        config()->loadConfig("keys.lua");
        keys.load();
        player = makeAs<Player>(1, 0, 16);
        ASSERT_NE(player, nullptr);
    }

    void TearDown() override
    {
        // The toggle is static and would otherwise stay installed for the tests that follow.
        Player::setStatsToggle(nullptr);
        LifeFixture::TearDown();
    }

    void press(int code) { keys.dispatch(code, 1); }
    void release(int code) { keys.dispatch(code, 0); }

    Bindings keys;
    Player* player = nullptr;
};

// At file level so that callbacks without captures can reach it; a test sets it to 0 before
// counting.
int toggles = 0;

TEST_F(PlayerTest, DirectionKeysWalkAndTheLastEventOnAnAxisWins)
{
    press('w');
    press('d');
    step(20);
    // A step of 20 ms covers 2 pixels, which a diagonal splits into 2 / sqrt(2), about 1.414, on
    // each axis.
    EXPECT_NEAR(player->x, std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(player->y - 16, std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(facing(*player), "rightup");
    release('w');
    release('d');
    EXPECT_EQ(player->currentFrame(), 5) << "standing shows the first frame of the last direction";

    press('a');
    press('d');
    // The right key is still down at this point, yet the later release decides.
    release('a');
    const float x = player->x;
    step(20);
    EXPECT_FLOAT_EQ(player->x, x) << "releasing left stops the horizontal walk";

    // The stick: 0, 500, 20000 and back; only beyond 1000 presses, only 0 releases.
    const struct {
        short value;
        int input;
    } motions[] = {{0, 0}, {500, 0}, {20000, 1}, {500, 1}};
    for (const auto& motion : motions) {
        const short value = motion.value;
        SDL_Event event{};
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.value = value;
        const InputCode input = translateEvent(event);
        // A value of 500 gives no code above 0, so nothing is dispatched and the input keeps its
        // state: 0 before the stick was pushed, 1 after.
        if (input.code > 0)
            keys.dispatch(input.code, input.pressed);
        EXPECT_EQ(player->horizontalInput(), motion.input) << value;
    }
    // A zeroed event has the axis value 0, which translates into the release.
    SDL_Event centred{};
    centred.type = SDL_JOYAXISMOTION;
    const InputCode input = translateEvent(centred);
    keys.dispatch(input.code, input.pressed);
    EXPECT_EQ(player->horizontalInput(), 0);
}

TEST_F(PlayerTest, AttackAndEatReachTheNearestWithinTheScaledReach)
{
    struct Case {
        float scale;
        float distance;
        bool attacked;
        bool eaten;
    };
    // The distances lie just inside and outside 120 times the scale for attacks and 100 times the
    // scale for eating. At 0.35 these are 42 and 35, so 41 and 34 succeed and 43 and 36 fail.
    const Case cases[] = {
        {0.35f, 41, true, false}, {0.35f, 43, false, false}, {0.35f, 34, true, true}, {0.35f, 36, true, false},
        {1.0f, 119, true, false}, {1.0f, 121, false, false}, {1.0f, 99, true, true},
    };
    for (const Case& c : cases) {
        player->setScale(c.scale);
        // Creature and plant stand at equal distances on opposite sides, so one round tests both
        // reaches.
        Unit* creature = make(2, c.distance, 16);
        Unit* plant = make(3, -c.distance, 16);
        press(' ');
        release(' ');
        press('e');
        EXPECT_EQ(creature->param("hp") < 50, c.attacked) << c.scale << " " << c.distance;
        EXPECT_EQ(plant->param("hp") < 20, c.eaten) << c.scale << " " << c.distance;
        // Both are removed so that they can't be the nearest target of the next round.
        unitManager().removeUnit(creature);
        unitManager().removeUnit(plant);
    }

    // Equals on either keyboard, once per press; a corpse is food for the player.
    Unit* creature = make(2, 10, 16);
    press(61);
    press(272);
    release(61);
    // Two presses make two hits of about 9.99, which leaves about 30.02; a hit on the release
    // would fall far below the tolerance.
    EXPECT_NEAR(creature->param("hp"), 50 - 2 * 9.99f, 0.02f);
    Unit* corpse = make(4, 0, 20);
    press('e');
    EXPECT_LT(corpse->param("hp"), 30);

    // A definition's "reach" replaces the attack's 120: 105 pixels at 0.35.
    unitManager().removeUnit(creature);
    definition("entity", "ut-walker")["reach"] = "300";
    loadDefinitions();
    // The player is made anew after loading so that it has the changed reach.
    player = makeAs<Player>(1, 0, 16);
    ASSERT_NE(player, nullptr);
    for (const float distance : {104.0f, 106.0f}) {
        Unit* far = make(2, distance, 16);
        press(' ');
        release(' ');
        EXPECT_EQ(far->param("hp") < 50, distance < 105) << distance;
        unitManager().removeUnit(far);
    }
}

TEST_F(PlayerTest, TheStatsToggleRunsOnPressesWhileInstalled)
{
    // With no toggle installed the press must simply do nothing.
    press('\t');
    toggles = 0;
    Player::setStatsToggle([] { ++toggles; });
    press('\t');
    release('\t');
    press('\t');
    EXPECT_EQ(toggles, 2);
}

// A key let go during the pause must still stop the walk, or the creature
// would walk on by itself after resuming.
TEST_F(PlayerTest, WhilePausedThePlayersPressesDoNothingAndReleasesStillArrive)
{
    // Never destroyed: its destructor shuts SDL down for the whole process.
    static CEngine* game = new CEngine();
    keys.setEngine(game);
    toggles = 0;
    Player::setStatsToggle([] { ++toggles; });
    Unit* creature = make(2, 10, 16);
    press('d');
    game->togglePause();
    press('w');
    press(' ');
    press('\t');
    EXPECT_EQ(player->verticalInput(), 0);
    EXPECT_EQ(creature->param("hp"), 50);
    EXPECT_EQ(toggles, 0);
    // The right key went down before the pause, so this release has to get through for the input
    // to return to 0.
    release('d');
    EXPECT_EQ(player->horizontalInput(), 0);

    press(27);
    EXPECT_TRUE(game->isQuitRequested()) << "exit runs while paused";
    game->togglePause();
    press('w');
    press(' ');
    EXPECT_EQ(player->verticalInput(), 1);
    EXPECT_LT(creature->param("hp"), 50);
}

TEST_F(PlayerTest, WithoutPlayerDiesTheCreatureLivesOnAtZero)
{
    settings.player_dies = 0;
    player->setParam("hp", -3);
    // Enough experience to tempt a level-up, which must not happen while hp is at or below 0.
    player->setParam("exp", 500);
    press('d');
    step(20);
    step(20);
    EXPECT_FALSE(player->isDeleted());
    EXPECT_EQ(player->param("level"), 1) << "no levels while at 0";
    // Two steps of 20 ms at 2 pixels each come to 4 pixels.
    EXPECT_GT(player->x, 3.9f) << "it keeps walking";
    Unit* creature = make(2, player->x + 10, 16);
    press(' ');
    EXPECT_LT(creature->param("hp"), 50) << "and attacking";

    // Nearly full, eating brings it back.
    player->setParam("fed", 90);
    Unit* plant = make(3, player->x, 16);
    press('e');
    EXPECT_GT(player->param("hp"), 0);
    ASSERT_NE(plant, nullptr);
}

TEST_F(PlayerTest, WithPlayerDiesItsDeathEndsActionsAndSpawning)
{
    settings.player_dies = 1;
    settings.max_spawn = 5;
    settings.max_edibles = 5;
    auto* killer = makeAs(2, 10, 16);
    ASSERT_NE(killer, nullptr);
    // The attack comes before hp is set to 0, so that the death is credited to this creature as a
    // kill.
    killer->attack(player);
    player->setParam("hp", 0);
    step(20);
    EXPECT_TRUE(player->isDeleted());
    EXPECT_FLOAT_EQ(killer->param("kills"), 1);
    EXPECT_EQ(unitManager().countOfType(4), 1) << "a corpse";

    const float killerHp = killer->param("hp");
    // The player is marked deleted but still in the manager until the next step, so keys still
    // find it and must have no effect.
    press(' ');
    press('d');
    EXPECT_EQ(player->horizontalInput(), 0) << "a dead player takes no orders";
    step(20);
    EXPECT_EQ(unitManager().player(), nullptr);
    // Now there is no player at all, and the bound actions must cope with that.
    press(' ');
    press('e');
    // The limits set above leave room for more units, so an unchanged count shows that the spawner
    // stops without a player.
    const std::size_t count = unitManager().unitCount();
    Spawner spawner;
    spawner.step();
    EXPECT_EQ(unitManager().unitCount(), count) << "nothing spawns";
    EXPECT_EQ(killer->param("hp"), killerHp);
}

} // namespace
