// The Lua host: the two kinds of state, running files, calling the config
// library and the stack guard.

#include "ConfigTestSupport.h"
#include "scripts/ScriptFunctions.h"

#include <cstdio>

namespace {

using LuaHostTest = ConfigTest;
using LuaHostDeathTest = ConfigTest;

TEST_F(LuaHostTest, ConfigStateIsMadeOnceUntilDestroyed)
{
    // The library prints when it is loaded, so the captured output counts the loads: two
    // instance() calls give one line, and a new line appears only after destroyInstance().
    folder.write("data/scripts/configs.lua", "io.write('library ran\\n') function get() return 7 end");
    const std::string first = printed([] {
        EXPECT_EQ(LuaScript::instance(), LuaScript::instance());
    });
    EXPECT_EQ(first, "library ran\n");

    LuaScript::destroyInstance();
    int value = 0;
    const std::string second = printed([&] { EXPECT_TRUE(LuaScript::instance()->get("a", "b", "c", &value)); });
    EXPECT_EQ(second, "library ran\n");
    EXPECT_EQ(value, 7);
}

TEST_F(LuaHostTest, ExecuteFileReportsOpenAndRunFailures)
{
    folder.write("syntax.lua", "x = = 1\n");
    folder.write("raises.lua", "before = 1\nerror('stopped')\n");
    folder.write("raisesTable.lua", "error({})\n");
    folder.write("good.lua", "after = 2\n");
    // A file that is missing or does not parse is reported as an open failure, an error raised
    // while running as an execute failure. An error value that is not a string, such as the table
    // here, gets a fixed text in place of a message.
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"missing.lua", "3: Open missing.lua failed cannot open missing.lua: No such file or directory\n"},
        {"syntax.lua", "3: Open syntax.lua failed syntax.lua:1: unexpected symbol near '='\n"},
        {"raises.lua", "3: Execute raises.lua failed: raises.lua:2: stopped\n"},
        {"raisesTable.lua", "3: Execute raisesTable.lua failed: (error object is not a string)\n"},
    };
    // One state serves the four failures and the good file after them, so anything a failure left
    // behind would show at the end.
    LuaScript script;
    for (const auto& c : cases) {
        bool result = true;
        EXPECT_EQ(printed([&] { result = script.executeFile(c.path); }), c.message);
        EXPECT_FALSE(result) << c.path;
    }

    // The state stays usable and keeps what ran before the error.
    EXPECT_TRUE(script.executeFile("good.lua"));
    lua_State* state = script.luaState();
    // The globals are pushed in this order, so before lies at -2 and after at -1. before was set
    // on the line ahead of the error in raises.lua.
    lua_getglobal(state, "before");
    lua_getglobal(state, "after");
    EXPECT_EQ(lua_tointeger(state, -2), 1);
    EXPECT_EQ(lua_tointeger(state, -1), 2);
    lua_pop(state, 2);
    // An empty stack shows that the failed runs left no error message on it.
    EXPECT_EQ(lua_gettop(state), 0);
}

TEST_F(LuaHostTest, RunScriptPutsTheScriptsPathInFrontOfTheName)
{
    // The path is joined to the name as it stands, without a separator: "custom" gives
    // custominit.lua. An empty path falls back to data/scripts/.
    const struct {
        const char* scriptsPath;
        const char* file;
    } cases[] = {
        {"", "data/scripts/init.lua"},
        {"custom/", "custom/init.lua"},
        {"custom", "custominit.lua"},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case, with one script that prints its own path, so the
        // output names the file that ran.
        ScratchFolder scripts;
        scripts.write(c.file, std::string("io.write('") + c.file + "')");
        settings.scripts_path = c.scriptsPath;
        LuaScript script;
        bool result = false;
        EXPECT_EQ(printed([&] { result = script.runScript("init"); }), c.file);
        EXPECT_TRUE(result) << c.scriptsPath;
    }
}

TEST_F(LuaHostTest, LibraryFunctionWithoutResultReadsAsNil)
{
    folder.write("data/scripts/configs.lua", "function get() end");
    lua_State* state = config()->luaState();
    const int top = lua_gettop(state);
    // Any value but 0 will do here, so that the zeroing of the destination on a failed read can be
    // seen.
    int value = 5;
    EXPECT_FALSE(config()->get("a", "b", "c", &value));
    EXPECT_EQ(value, 0);
    // The missing result must not leave a nil on the stack, which would pile up from read to read.
    EXPECT_EQ(lua_gettop(state), top);
}

// Outside a script function nothing catches a library error, so it reaches Lua's panic handling
// and the process exits with code 1. EXPECT_EXIT runs the statement in a child process, which lets
// the loop go on to the next case. The messages are regular expressions, hence the escaped
// brackets.
TEST_F(LuaHostDeathTest, LibraryErrorOutsideScriptsEndsTheProgram)
{
    const struct {
        const char* library;  // nullptr: no config library at all
        const char* message;
    } cases[] = {
        {nullptr, "Config library call get\\(\"a\", \"b\", \"c\"\\) failed: attempt to call a nil value\\)"},
        {"function get(field) error('no ' .. field) end",
         "Config library call get\\(\"a\", \"b\", \"c\"\\) failed: data/scripts/configs.lua:1: no a\\)"},
        // The library's own functions have the budget and the ceiling of config files.
        {"function get() while true do end end",
         "Config library call get\\(\"a\", \"b\", \"c\"\\) failed: data/scripts/configs.lua: took too long\\)"},
        {"function get() local s = 'x' while true do s = s .. s end end",
         "Config library call get\\(\"a\", \"b\", \"c\"\\) failed: not enough memory\\)"},
    };
    for (const auto& c : cases) {
        // The library file is put in place, or removed, before config() is called in the child,
        // because the library is loaded when the config state is made.
        reset();
        if (c.library)
            folder.write("data/scripts/configs.lua", c.library);
        else
            std::remove("data/scripts/configs.lua");
        EXPECT_EXIT(
            {
                int value = 0;
                config()->get("a", "b", "c", &value);
            },
            ::testing::ExitedWithCode(1), std::string("PANIC: unprotected error in call to Lua API \\(") + c.message);
    }
}

// The work of a script function that reads twice after a failing read.
struct ProbeResults {
    // The starting values are the opposite of what the test expects, so it cannot pass if the
    // probe never ran. failed holds what get() returned for the bad read, which is false when the
    // read failed.
    bool failed = true;
    bool later = true;
    int value = 5;
};
// A global, because a plain function registered with Lua cannot capture the test's locals.
ProbeResults probe;

// The failing get() returns to its caller instead of jumping out, so the second read is reached.
// The error is raised by the scriptFunction wrapper once this function has returned.
int probeWork(lua_State*)
{
    int ignored = 0;
    probe.failed = LuaScript::instance()->get("bad", "", "", &ignored);
    probe.later = LuaScript::instance()->get("good", "", "", &probe.value);
    return 0;
}

TEST_F(LuaHostTest, LibraryErrorWhileAScriptRunsWaitsForTheScriptFunction)
{
    folder.write("data/scripts/configs.lua",
                 "function get(field) if field == 'bad' then error('no') end calls = (calls or 0) + 1 return 7 end");
    LuaScript script;
    // The script has a state of its own, apart from the config state in which the library fails.
    // The wrapper carries the error across, so the message names both s.lua:1 and the library's
    // line.
    lua_register(script.luaState(), "probe", scriptFunction<probeWork>);
    bool result = true;
    EXPECT_EQ(runScriptText(script, folder, "probe()\nio.write('not reached')", &result),
              "3: Execute s.lua failed: s.lua:1: Config library call get(\"bad\", \"\", \"\") failed: "
              "data/scripts/configs.lua:1: no\n");
    EXPECT_FALSE(result);
    EXPECT_FALSE(probe.failed);
    // The read after the error was skipped, and still zeroed its destination.
    EXPECT_FALSE(probe.later);
    EXPECT_EQ(probe.value, 0);
    // calls is counted by the library and so lives in the config state. It is still nil, which
    // proves that the good read never entered the library.
    lua_State* state = config()->luaState();
    lua_getglobal(state, "calls");
    EXPECT_TRUE(lua_isnil(state, -1));
    lua_pop(state, 1);

    // Once raised, the error no longer blocks config calls.
    int value = 0;
    // The same read that was skipped inside the probe now reaches the library and returns its 7.
    EXPECT_TRUE(config()->get("good", "", "", &value));
    EXPECT_EQ(value, 7);
}

TEST_F(LuaHostTest, MissingLibraryStillGivesAConfigState)
{
    // The failed load is reported once, while the state is made; the second config() call gives
    // back the same state.
    std::remove("data/scripts/configs.lua");
    LuaScript* state = nullptr;
    EXPECT_EQ(printed([&] { state = config(); }),
              "3: Open data/scripts/configs.lua failed cannot open data/scripts/configs.lua: No such file or directory\n");
    EXPECT_NE(state, nullptr);
    EXPECT_EQ(config(), state);
}

TEST_F(LuaHostDeathTest, GuardReportsTheStackDifference)
{
    const struct {
        // The change of the stack after the guard is made. A negative count removes values, so one
        // nil is pushed before the guard to give it something to remove.
        int pushed;
        const char* message;
    } cases[] = {
        {2, "Lua stack corrupted! 2 fields\\. File \\[scripts/lua\\] line\\[42\\]"},
        {-1, "Lua stack corrupted! -1 fields\\. File \\[scripts/lua\\] line\\[42\\]"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                LuaScript script;
                lua_State* state = script.luaState();
                lua_pushnil(state);
                LuaStackGuard guard(state, "scripts/lua", 42);
                for (int i = 0; i < c.pushed; ++i)
                    lua_pushnil(state);
                if (c.pushed < 0)
                    lua_settop(state, lua_gettop(state) + c.pushed);
                guard.check();
            },
            ::testing::ExitedWithCode(1), std::string("PANIC: unprotected error in call to Lua API \\(") + c.message);
    }
}

} // namespace
