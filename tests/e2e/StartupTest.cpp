// Start-up and end of the real game: its first console lines byte for byte,
// the window captions while it loads and while it runs, and its exit codes.
#include "GameFolder.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Holds the start-up script until the test creates the file "go", so that
// the caption shown while the game loads can be seen. Prints nothing.
const char* const holdingInitScript = R"(local deadline = os.time() + 120
while os.time() < deadline do
    local go = io.open("go")
    if go then
        go:close()
        break
    end
    os.execute("sleep 0.05")
end
)";

TEST(Startup, PrintsItsStepsShowsItsCaptionsAndEndsCleanlyOnSigterm)
{
    GameFolder folder;
    folder.writeMinimalGame();
    folder.write("data/scripts/init.lua", holdingInitScript);
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    ASSERT_TRUE(game.waitForCaption("Loading...")) << game.report();
    folder.write("go", "");
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();

    const std::string firstLines = "3: Loading defaults.\n"
                                   "3: Loading config\n"
                                   "3: Loaded 1 from 1 config files.\n"
                                   "1: Initializing SDL...\t"
                                   "Done\n"
                                   "1: Additional Init\n";
    EXPECT_EQ(game.output().substr(0, firstLines.size()), firstLines) << game.report();
    EXPECT_EQ(game.output().find("Lua loading failed."), std::string::npos) << game.report();

    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
}

// Sound opens after the video when the settings switch it on, and says
// which driver it got; without a device the game says so once and runs on
// silently, with nothing on standard error.
TEST(Startup, OpensSoundAfterTheVideoOrSaysOnceThatItRunsSilent)
{
    const struct {
        const char* driver;
        const char* soundLine;
    } cases[] = {
        {"dummy", "1: Sound: driver dummy, 44100 Hz, 16-bit, 2 channels.\n"},
        {"nosuchdriver", "1: Sound: no audio device (No available audio device); the game runs silent.\n"},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.writeMinimalGame("sound_on = 1,\n");
        GameProcess game(folder.path());
        game.setVariable("SDL_AUDIODRIVER", c.driver);
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        EXPECT_TRUE(game.keepsRunningFor(500)) << game.report();

        const std::string firstLines = std::string("3: Loading defaults.\n"
                                                   "3: Loading config\n"
                                                   "3: Loaded 1 from 1 config files.\n"
                                                   "1: Initializing SDL...\t"
                                                   "Done\n") +
                                       c.soundLine + "1: Additional Init\n";
        EXPECT_EQ(game.output().substr(0, firstLines.size()), firstLines) << game.report();
        EXPECT_EQ(game.output().find("Sound", firstLines.size()), std::string::npos) << game.report();
        ASSERT_TRUE(game.stop()) << game.report();
        EXPECT_EQ(game.exitCode(), 0) << game.report();
        EXPECT_EQ(game.errors(), "") << game.report();
    }
}

// Start-up failures that end the game with 1, each with its exact console
// messages and what standard error adds for the player ("{folder}" stands
// for the game's working folder).
TEST(Startup, EndsWithCodeOneAndSaysWhy)
{
    const struct {
        const char* name;
        void (*prepare)(const GameFolder& folder);
        const char* output;
        const char* errors;
    } cases[] = {
        {"no configs folder",
         [](const GameFolder& folder) {
             folder.remove("data/defs/general.config");
             folder.remove("data/defs");
         },
         "3: Loading defaults.\n"
         "3: Loading config\n"
         "3: \tFAIL\n"
         "3: Bad directory.data/defs/\n"
         "1: Loading default configuration failed. Exiting.",
         "pellamore: the game's data was not found in {folder}/data/ (it reads data/scripts/configs.lua and "
         "data/defs/). Run the game from the folder that holds data/.\n"},
        // Reported first, and the end: without settings the game would have
        // no bindings to close it by.
        {"settings config that fails to load",
         [](const GameFolder& folder) {
             folder.write("data/defs/general.config", "general = { general = { windows_width = 800,, } }\n");
         },
         "3: Loading defaults.\n"
         "3: Loading config\n"
         "3: Config file data/defs/general.config failed: data/defs/general.config:1: unexpected symbol near ','\n"
         "3: Loaded 0 from 1 config files.\n"
         "1: No config \"general\" of type \"general\" was loaded: the game has no settings.\n"
         "1: Loading default configuration failed. Exiting.",
         ""},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.writeMinimalGame();
        c.prepare(folder);
        GameProcess game(folder.path());
        ASSERT_TRUE(game.start()) << c.name;

        ASSERT_TRUE(game.waitForExit()) << c.name << "\n" << game.report();
        EXPECT_EQ(game.exitCode(), 1) << c.name << "\n" << game.report();
        EXPECT_EQ(game.output(), c.output) << c.name << "\n" << game.report();
        std::string errors = c.errors;
        const size_t place = errors.find("{folder}");
        if (place != std::string::npos)
            errors.replace(place, 8, folder.path());
        EXPECT_EQ(game.errors(), errors) << c.name << "\n" << game.report();
    }
}

// Without a display the game says so, instead of trying a text-mode video
// driver that fills the terminal with escape codes.
TEST(Startup, EndsWithCodeOneSayingThatItNeedsADisplay)
{
    GameFolder folder;
    folder.writeMinimalGame();
    GameProcess game(folder.path());
    game.removeVariable("DISPLAY");
    game.removeVariable("SDL_VIDEODRIVER");
    ASSERT_TRUE(game.start());

    ASSERT_TRUE(game.waitForExit()) << game.report();
    EXPECT_EQ(game.exitCode(), 1) << game.report();
    EXPECT_EQ(game.output().find('\x1b'), std::string::npos) << game.report();
    EXPECT_NE(game.output().find("1: Couldn't initialize SDL: "), std::string::npos) << game.report();
    EXPECT_EQ(game.errors(), "pellamore: the game needs a display to open its window, and DISPLAY is not set.\n")
        << game.report();
}

// A config read the engine makes cannot be caught: the program ends with 1,
// and standard error names the read that failed and Lua's reason.
TEST(Startup, EndsWithCodeOneNamingTheReadWhenTheConfigLibraryFails)
{
    GameFolder folder;
    folder.writeMinimalGame();
    folder.write("data/scripts/configs.lua", "function load(path) error(\"cannot load \" .. path) end\n");
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    ASSERT_TRUE(game.waitForExit()) << game.report();
    EXPECT_EQ(game.exitCode(), 1) << game.report();
    EXPECT_NE(game.errors().find("Config library call load(\"data/defs/general.config\") failed: "
                                 "data/scripts/configs.lua:1: cannot load data/defs/general.config"),
              std::string::npos)
        << game.report();
}

// Without its start-up script the game cannot be played: after the message
// the program ends with 1 instead of showing an empty world.
TEST(Startup, EndsWithCodeOneWhenTheStartUpScriptFails)
{
    const struct {
        const char* script; // none: no init.lua at all
        const char* message;
    } cases[] = {
        {nullptr, "3: Open data/scripts/init.lua failed cannot open data/scripts/init.lua: No such file or directory\n"
                  "1: Lua loading failed.\n"},
        {"error(\"stop here\")\n", "3: Execute data/scripts/init.lua failed: data/scripts/init.lua:1: stop here\n"
                                    "1: Lua loading failed.\n"},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.writeMinimalGame();
        if (c.script)
            folder.write("data/scripts/init.lua", c.script);
        else
            folder.remove("data/scripts/init.lua");
        GameProcess game(folder.path());
        ASSERT_TRUE(game.start());

        ASSERT_TRUE(game.waitForExit()) << game.report();
        EXPECT_EQ(game.exitCode(), 1) << game.report();
        const std::string output = game.output();
        ASSERT_GE(output.size(), std::string(c.message).size()) << game.report();
        EXPECT_EQ(output.substr(output.size() - std::string(c.message).size()), c.message) << game.report();
    }
}

// The game as shipped, with the data of the source tree.
TEST(Startup, ShippedGameRunsWithoutFailures)
{
    GameFolder folder;
    folder.link("data", std::string(PELLAMORE_SOURCE_DIR) + "/data");
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    EXPECT_TRUE(game.keepsRunningFor(3000)) << game.report();
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
    std::string output = game.output();
    std::transform(output.begin(), output.end(), output.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* failure : {"fail", "error", "could not", "not loaded", "not found", "not a power", "bad ", "no animation",
                                "corrupted"})
        EXPECT_EQ(output.find(failure), std::string::npos) << failure << "\n" << game.report();
    EXPECT_EQ(game.errors(), "") << game.report();
}

} // namespace
