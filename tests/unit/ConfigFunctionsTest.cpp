// The script functions Debug, LoadConfig and LoadAllConfigs, seen from a
// script run in the script state.

#include "ConfigTestSupport.h"

namespace {

using ConfigFunctionsTest = ScriptStateTest;

// The level goes in front of the text, except at 0 or below, where the text stands alone. Debug
// adds no newline of its own, so the texts that need one bring it; '2' and 5 show that texts and
// numbers convert both ways.
TEST_F(ConfigFunctionsTest, DebugPrintsAtItsLevel)
{
    const struct {
        const char* code;
        const char* output;
    } cases[] = {
        {"Debug(3, 'text')", "3: text"},
        {"Debug(0, 'alone')", "alone"},
        {"Debug(-4, 'alone')", "alone"},
        {"Debug(9, 'nine\\n')", "9: nine\n"},
        {"Debug(12, 'hidden')", ""},
        {"Debug('2', 5)", "2: 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.code), c.output) << c.code;
}

TEST_F(ConfigFunctionsTest, ArgumentErrorsStopTheScript)
{
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"Debug('abc', 'x')", "bad argument #1 to 'Debug' (Debug level expected.)"},
        {"Debug(3)", "bad argument #2 to 'Debug' (Debug string expected.)"},
        {"Debug(3, {})", "bad argument #2 to 'Debug' (Debug string expected.)"},
        {"LoadConfig()", "bad argument #1 to 'LoadConfig' (Config name not given.)"},
        {"LoadConfig(true)", "bad argument #1 to 'LoadConfig' (Config name not given.)"},
        {"LoadAllConfigs({})", "bad argument #1 to 'LoadAllConfigs' (Configs type not given.)"},
    };
    for (const auto& c : cases) {
        // Starts as true so that the false expected below has to come from the run.
        bool result = true;
        EXPECT_EQ(run(std::string(c.code) + "\nDebug(3, 'not reached')", &result),
                  std::string("3: Execute s.lua failed: s.lua:1: ") + c.error + "\n");
        EXPECT_FALSE(result);
    }
}

TEST_F(ConfigFunctionsTest, LoadConfigTakesTextsAndNumbers)
{
    folder.write("data/defs/a.config", "tiles = { [\"1\"] = { name = \"one\" } }");
    // LoadConfig(5) turns the number into the name "5", so a file of that name is needed.
    folder.write("5", "tiles = { [\"5\"] = { name = \"five\" } }");
    EXPECT_EQ(run("Debug(3, tostring(LoadConfig('data/defs/a.config')) .. tostring(LoadConfig(5)) .. '\\n')"),
              "3: truetrue\n");
    int length = 0;
    config()->getSubconfigsLength("tiles", &length);
    EXPECT_EQ(length, 2);

    // A file the library cannot load gives false.
    EXPECT_EQ(run("Debug(3, tostring(LoadConfig('none.config')) .. '\\n')"),
              "3: Config file none.config failed: none.config: No such file or directory\n3: false\n");
    // A NUL byte would cut the name into that of a file that exists.
    EXPECT_EQ(run("Debug(3, tostring(LoadConfig('data/defs/a.config\\0x')) .. '\\n')"),
              "3: Config file data/defs/a.config\\0x refused: its name holds a NUL byte\n3: false\n");
}

TEST_F(ConfigFunctionsTest, LoadAllConfigsReportsAnUnreadableFolder)
{
    folder.write("data/defs/a.units", "units = { a = {} }");
    EXPECT_EQ(run("Debug(3, tostring(LoadAllConfigs('units')) .. '\\n')"),
              "3: Loading units\n3: Loaded 1 from 1 config files.\n3: true\n");
    // The failure comes back to the script as false, not as a raised error, so the script goes on
    // to print it.
    settings.configs_path = "nowhere/";
    EXPECT_EQ(run("Debug(3, tostring(LoadAllConfigs('units')) .. '\\n')"),
              "3: Loading units\n3: \tFAIL\n3: Bad directory.nowhere/\n3: false\n");
}

// Only false from the library's load means a file failed: a library that
// answers nothing, or anything else, has loaded it.
TEST_F(ConfigFunctionsTest, LoadConfigAnswersWhetherTheLibraryLoadedTheFile)
{
    const struct {
        const char* answer;
        const char* loaded;
    } cases[] = {
        {"", "true"}, {"return 3", "true"}, {"return 0", "true"}, {"return nil", "true"}, {"return false", "false"},
    };
    for (const auto& c : cases) {
        folder.write("data/scripts/configs.lua", std::string("function load(path) ") + c.answer + " end\n");
        // The next call must start from the library just written; a config state that is already
        // up would go on with the old one.
        LuaScript::destroyInstance();
        EXPECT_EQ(run("Debug(0, tostring(LoadConfig('any')))"), c.loaded) << c.answer;
    }
}

TEST_F(ConfigFunctionsTest, LibraryErrorReachesTheScriptInsteadOfEndingTheProgram)
{
    // error with level 0 adds no position, so the library's message is just "refused bad". get
    // answers 7 to anything, which the last check relies on.
    folder.write("data/scripts/configs.lua", R"(
function load(path) if path == "bad" then error("refused " .. path, 0) end return 1 end
function get() return 7 end
)");
    bool result = true;
    // The message is built from the outside in: the script's own line, the library call with its
    // argument, then the library's text.
    EXPECT_EQ(run("LoadConfig('bad')\nDebug(3, 'not reached')", &result),
              "3: Execute s.lua failed: s.lua:1: Config library call load(\"bad\") failed: refused bad\n");
    EXPECT_FALSE(result);

    // A script that catches the error goes on, and so do later config calls.
    EXPECT_EQ(run("local ok, message = pcall(LoadConfig, 'bad')\n"
                  "Debug(3, tostring(ok) .. ' ' .. message .. ' ' .. tostring(LoadConfig('good')) .. '\\n')"),
              "3: false Config library call load(\"bad\") failed: refused bad true\n");
    // Both errors above came out of the library, so this shows that the config state still answers
    // afterwards.
    int value = 0;
    EXPECT_TRUE(config()->get("a", "b", "c", &value));
    EXPECT_EQ(value, 7);
}

} // namespace
