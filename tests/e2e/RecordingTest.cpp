// Recordings of play with the real game: a game recorded while keys walk the
// player and F12 takes screenshots replays to the same screenshot files,
// byte for byte, and recorded anew gives the same recording; a recording
// that is broken or does not fit the data stops the replay with a message.
// A recording kept with the sources, with its data and the screenshots it
// took, replays to the same screenshot bytes on any machine of this kind.
#include "Files.h"
#include "GameFolder.h"
#include "GameProcess.h"
#include "KeyInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// A busy world, so that any drift shows: creatures wander and spawn at
// random, plants grow, and the day clock darkens the window within seconds.
const char* const worldConfig =
    "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 },\n"
    "          [\"2\"] = { name = \"2\", image = \"water.png\", passability = 0.3 } }\n"
    "mapregion = { test = { tiles = { { type = 2, x = 3, y = 0 }, { type = 2, x = 4, y = 1 } } } }\n"
    "bindings = { game = { keys = { d = 'right', s = 'down', f12 = 'screenshot', esc = 'exit' } } }\n";

const char* const unitDefinitions = R"(
entity = { walker = { meeting = 1, name = "walker", image = "walker.png", width = 32, height = 32,
                      imagecols = 2, imagerows = 1, hp = 10, speed = 150, damage = 1,
                      animation = { right = { 0, 1 }, left = { 1, 0 }, down = { 0, 1 }, up = { 1, 0 } } } }
plant = { bush = { meeting = 1, name = "bush", image = "bush.png", width = 32, height = 32,
                   imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
)";

const char* const unitScript = "LoadAllConfigs('units')\n"
                               "SetCameraTarget(CreateUnit(1, 0, 0))\n"
                               "for i = 1, 6 do CreateUnit(2, 60 * i - 200, 40 * (i % 3) - 40) end\n"
                               "CreateUnit(3, 120, 60)\n";

void writeGame(const GameFolder& folder)
{
    folder.writeMinimalGame("day_length = 1,\nmax_spawn = 10,\nmax_edibles = 4,\naction_interval = 300,\n");
    folder.writeImage("data/images/walker.png", 64, 32, {230, 30, 210});
    folder.writeImage("data/images/bush.png", 64, 32, {30, 210, 230});
    folder.writeTileImage("data/images/ground.png", 64, {40, 160, 40});
    folder.writeTileImage("data/images/water.png", 64, {20, 40, 200});
    folder.write("data/defs/world.config", worldConfig);
    folder.write("data/defs/creatures.units", unitDefinitions);
    folder.write("data/scripts/init.lua", unitScript);
}

class Recording : public ::testing::Test {
protected:
    void SetUp() override { writeGame(folder); }

    // Records a game in which F12 takes a screenshot, d and s walk the
    // player, and F12 takes another; SIGTERM ends it.
    void recordAWalk()
    {
        GameProcess game(folder.path());
        game.setVariable("PELLAMORE_RECORD", "game.rec");
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        waitBeforeKeys();
        ASSERT_TRUE(sendKeys(game, "key", "F12"));
        ASSERT_TRUE(game.keepsRunningFor(300)) << game.report();
        ASSERT_TRUE(sendKeys(game, "keydown", "d"));
        ASSERT_TRUE(sendKeys(game, "keydown", "s"));
        ASSERT_TRUE(game.keepsRunningFor(500)) << game.report();
        ASSERT_TRUE(sendKeys(game, "keyup", "d"));
        ASSERT_TRUE(sendKeys(game, "keyup", "s"));
        ASSERT_TRUE(game.keepsRunningFor(300)) << game.report();
        ASSERT_TRUE(sendKeys(game, "key", "F12"));
        ASSERT_TRUE(game.keepsRunningFor(300)) << game.report();
        ASSERT_TRUE(game.stop()) << game.report();
        ASSERT_EQ(game.exitCode(), 0) << game.report();
        EXPECT_NE(game.output().find("1: Recorded "), std::string::npos) << game.report();
    }

    // Runs the game with the variables until it ends by itself.
    void runToTheEnd(GameProcess& game)
    {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForExit()) << game.report();
    }

    GameFolder folder;
};

TEST_F(Recording, AReplayTakesTheSameScreenshotsAndRecordsTheSameFile)
{
    ASSERT_NO_FATAL_FAILURE(recordAWalk());
    const std::string before = testfiles::fileContent(folder.full("screenshot001.png"));
    const std::string after = testfiles::fileContent(folder.full("screenshot002.png"));
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_NE(before, after) << "the world went on between the two screenshots";
    // The replay's screenshots take the first free names again.
    folder.remove("screenshot001.png");
    folder.remove("screenshot002.png");

    GameProcess replay(folder.path());
    replay.setVariable("PELLAMORE_REPLAY", "game.rec");
    replay.setVariable("PELLAMORE_RECORD", "again.rec");
    ASSERT_NO_FATAL_FAILURE(runToTheEnd(replay));
    EXPECT_EQ(replay.exitCode(), 0) << replay.report();
    EXPECT_NE(replay.output().find("1: Replaying "), std::string::npos) << replay.report();
    EXPECT_TRUE(testfiles::fileContent(folder.full("screenshot001.png")) == before) << "the first screenshot differs";
    EXPECT_TRUE(testfiles::fileContent(folder.full("screenshot002.png")) == after) << "the second screenshot differs";
    EXPECT_FALSE(folder.exists("screenshot003.png"));
    EXPECT_TRUE(testfiles::fileContent(folder.full("again.rec")) == testfiles::fileContent(folder.full("game.rec")))
        << "the replay recorded anew differs from its recording";
}

TEST(KeptRecording, ReplaysToTheScreenshotsItTook)
{
    const std::string kept = std::string(PELLAMORE_FIXTURES_DIR) + "/recorded-walk";
    GameFolder folder;
    std::filesystem::copy(kept + "/data", folder.full("data"), std::filesystem::copy_options::recursive);
    std::filesystem::copy(kept + "/game.rec", folder.full("game.rec"));

    GameProcess replay(folder.path());
    replay.setVariable("PELLAMORE_REPLAY", "game.rec");
    ASSERT_TRUE(replay.start());
    ASSERT_TRUE(replay.waitForExit()) << replay.report();
    EXPECT_EQ(replay.exitCode(), 0) << replay.report();
    for (const char* name : {"screenshot001.png", "screenshot002.png"}) {
        SCOPED_TRACE(name);
        const std::string taken = testfiles::fileContent(folder.full(name));
        ASSERT_FALSE(taken.empty()) << replay.report();
        EXPECT_TRUE(taken == testfiles::fileContent(kept + "/" + name)) << "the screenshot differs from the kept one";
    }
}

TEST_F(Recording, ABrokenOrUnfitRecordingStopsTheGameWithAMessage)
{
    ASSERT_NO_FATAL_FAILURE(recordAWalk());
    const std::string recorded = testfiles::fileContent(folder.full("game.rec"));
    const std::size_t headerEnd = recorded.find('\n');
    ASSERT_NE(headerEnd, std::string::npos);
    ASSERT_GT(recorded.size(), headerEnd + 100);

    const struct {
        const char* what;
        const char* variable;
        const char* file;
        // What the case changes of the recording's bytes or the data.
        std::function<void(std::string* bytes)> spoil;
        const char* message;
    } cases[] = {
        {"a recording cut in the middle of a pass", "PELLAMORE_REPLAY", "spoilt.rec",
         // The last pass ended with the SIGTERM's quit event; without its last
         // byte it is cut short.
         [](std::string* bytes) { bytes->pop_back(); },
         "1: Cannot replay spoilt.rec: it is cut short in pass "},
        {"other data", "PELLAMORE_REPLAY", "spoilt.rec",
         [this](std::string*) { folder.write("data/defs/zz-local.config", "-- a changed setting\n"); },
         "1: Cannot replay spoilt.rec: it was recorded with other data (data checksum "},
        {"another window", "PELLAMORE_REPLAY", "spoilt.rec",
         [](std::string* bytes) { bytes->replace(bytes->find("800x600"), 7, "640x480"); },
         "1: Cannot replay spoilt.rec: it was recorded in a window of 640x480, and this one is 800x600.\n"},
        {"not a recording", "PELLAMORE_REPLAY", "spoilt.rec", [](std::string* bytes) { *bytes = "hello\n"; },
         "1: Cannot replay spoilt.rec: it is not a recording (it does not begin with \"pellamore-recording \").\n"},
        {"a missing recording", "PELLAMORE_REPLAY", "missing.rec", [](std::string*) {},
         "1: Cannot replay missing.rec: No such file or directory.\n"},
        {"a recording that cannot be made", "PELLAMORE_RECORD", "no/such/folder/game.rec", [](std::string*) {},
         "1: Cannot record to no/such/folder/game.rec: No such file or directory.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = recorded;
        c.spoil(&bytes);
        folder.write("spoilt.rec", bytes);
        GameProcess game(folder.path());
        game.setVariable(c.variable, c.file);
        ASSERT_NO_FATAL_FAILURE(runToTheEnd(game));
        EXPECT_EQ(game.exitCode(), 1) << game.report();
        EXPECT_NE(game.output().find(c.message), std::string::npos) << game.report();
        EXPECT_EQ(game.output().find("1: Replaying "), std::string::npos) << game.report();
        if (folder.exists("data/defs/zz-local.config"))
            folder.remove("data/defs/zz-local.config");
    }
}

} // namespace
