// Bad game data must give a clear message and leave the game running: each
// case starts the real game on a broken data tree, waits until the main loop
// runs, and ends it normally.
#include "GameFolder.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One row of the table below. The name becomes part of a googletest name, so it may hold only
// letters, digits and underscores and must differ from row to row.
struct BadInput {
    const char* name;
    std::function<void(const GameFolder&)> breakData;
    // Printed as one piece, in this order.
    std::string message;
    // A file the bad data tries to make; it must not appear.
    std::string forbiddenFile;
};

// googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.name;
}

// One tile type whose image is the given file.
void useTileImage(const GameFolder& folder, const std::string& image)
{
    folder.write("data/defs/tiles.config",
                 "tiles = { [\"1\"] = { name = \"1\", image = \"" + image + "\", offsetx = 0, offsety = 0, "
                 "passability = 1 } }\n");
}

const BadInput badInputs[] = {
    {"ConfigWithSyntaxError",
     [](const GameFolder& folder) { folder.write("data/defs/broken.config", "general = {\n    x = \n"); },
     "3: Config file data/defs/broken.config failed: data/defs/broken.config:3: unexpected symbol near '<eof>'\n",
     ""},
    {"ConfigRaisingAnError",
     [](const GameFolder& folder) {
         folder.write("data/defs/raising.config", "local settings = nil\nsettings.general = {}\n");
     },
     "3: Config file data/defs/raising.config failed: data/defs/raising.config:2: attempt to index local "
     "'settings' (a nil value)\n",
     ""},
    {"ConfigCallingOsExecute",
     [](const GameFolder& folder) {
         folder.write("data/defs/sneaky.config", "os.execute(\"touch escaped\")\n");
     },
     "3: Config file data/defs/sneaky.config failed: data/defs/sneaky.config:1: attempt to index global 'os' (a "
     "nil value)\n",
     "escaped"},
    {"ImageWidthNotAPowerOfTwo",
     [](const GameFolder& folder) {
         folder.writeImage("data/images/wide.png", 48, 64);
         useTileImage(folder, "wide.png");
     },
     "3: data/images/wide.png width is not a power of 2!\n", ""},
    {"ImageHeightNotAPowerOfTwo",
     [](const GameFolder& folder) {
         folder.writeImage("data/images/tall.png", 64, 48);
         useTileImage(folder, "tall.png");
     },
     "3: data/images/tall.png height is not a power of 2!\n", ""},
    {"MissingImageWithDefault", [](const GameFolder& folder) { useTileImage(folder, "missing.png"); },
     "3: Could not load data/images/missing.png\n", ""},
    {"MissingImageWithoutDefault",
     [](const GameFolder& folder) {
         // With the default gone as well, the fallback fails after the tile's own image, so two
         // messages are expected, in that order.
         folder.remove("data/images/default.png");
         useTileImage(folder, "missing.png");
     },
     "3: Could not load data/images/missing.png\n"
     "3: Could not load data/images/default.png\n",
     ""},
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, GivesItsMessageAndTheGameGoesOn)
{
    const BadInput& input = GetParam();
    GameFolder folder;
    folder.writeMinimalGame();
    // Runs after the minimal game is written and before the process starts, so the game meets the
    // broken data on its first read.
    input.breakData(folder);
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    // The wait comes before the output is read: a message looked for too early might not be
    // printed yet.
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    // The message may stand anywhere in the output, but its lines must follow each other without a
    // gap.
    EXPECT_NE(game.output().find(input.message), std::string::npos)
        << "expected:\n" << input.message << game.report();
    EXPECT_TRUE(game.keepsRunningFor(1000)) << game.report();
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
    // Checked only after the game has ended, so a file made late in the run is seen too.
    if (!input.forbiddenFile.empty()) {
        EXPECT_FALSE(folder.exists(input.forbiddenFile));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(badInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

} // namespace
