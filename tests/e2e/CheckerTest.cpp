// The data checker on the shipped data and on copies of it with one broken
// file added: its exact findings on standard output and its exit code.
#include "GameFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sys/wait.h>

namespace {

struct CheckRun {
    std::string findings;
    int exitCode = -1;
};

// Runs the checker in the folder; the engine's messages on standard error
// are dropped.
CheckRun runChecker(const GameFolder& folder)
{
    CheckRun run;
    const std::string command = "cd '" + folder.path() + "' && '" PELLAMORE_CHECKER "' 2>/dev/null </dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.findings.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void copyShippedData(const GameFolder& folder)
{
    std::filesystem::copy(PELLAMORE_SOURCE_DIR "/data", folder.full("data"), std::filesystem::copy_options::recursive);
}

TEST(Checker, ShippedDataIsClean)
{
    GameFolder folder;
    copyShippedData(folder);
    const CheckRun run = runChecker(folder);
    EXPECT_EQ(run.findings, "");
    EXPECT_EQ(run.exitCode, 0);
}

struct BrokenData {
    const char* name;
    std::function<void(const GameFolder&)> breakData;
    std::string findings;
};

void PrintTo(const BrokenData& data, std::ostream* out)
{
    *out << data.name;
}

// A file sorting after the shipped ones, so its configs replace theirs.
std::function<void(const GameFolder&)> extraFile(const std::string& content)
{
    return [content](const GameFolder& folder) { folder.write("data/defs/zz.defs", content); };
}

class BrokenDataTest : public testing::TestWithParam<BrokenData> {};

TEST_P(BrokenDataTest, ReportsEachFallbackWithItsLine)
{
    GameFolder folder;
    copyShippedData(folder);
    GetParam().breakData(folder);
    const CheckRun run = runChecker(folder);
    EXPECT_EQ(run.findings, GetParam().findings);
    EXPECT_EQ(run.exitCode, 1);
}

const BrokenData brokenData[] = {
    {"FieldsAndTypes",
     extraFile("tiles = {\n"
               "  [\"1\"] = { name = \"1\", imge = \"terrain.png\",\n"
               "            passability = \"fast\", backing = 1 },\n"
               "}\n"
               "entity = { wolf = { name = \"wolf\", meeting = 1, hp = \"fifty\",\n"
               "  image = \"wolf.png\", width = 127, height = 127, imagecols = 4, imagerows = 8 } }\n"),
     "data/defs/zz.defs:2: `imge`: unknown field of a tile; did you mean `image`? The game ignores it.\n"
     "data/defs/zz.defs:2: tile `1` has no `image`; it shows the default image default.png.\n"
     "data/defs/zz.defs:3: `backing` of tile `1` is the number 1, not true or false; the game reads false.\n"
     "data/defs/zz.defs:3: `passability` of tile `1` is the text \"fast\", not a number; the game reads 0.\n"
     "data/defs/zz.defs:5: `hp` of creature `wolf` is the text \"fifty\", not a number; the game reads 0.\n"
     "data/defs/zz.defs:5: creature `wolf` has no `animation`; it shows frame 0 whichever way it walks.\n"},
};

INSTANTIATE_TEST_SUITE_P(Checker, BrokenDataTest, testing::ValuesIn(brokenData),
                         [](const testing::TestParamInfo<BrokenData>& info) { return std::string(info.param.name); });

} // namespace
