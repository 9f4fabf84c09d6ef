// Script coroutines: NewThread, ThreadWait, ResumeThread and RemoveThread,
// seen from scripts run in a script state, and the id counter of the registry.

#include "ConfigTestSupport.h"
#include "scripts/ThreadManager.h"

namespace {

// Uses a registry of its own, so the ids can be checked from 1 on. Removing id 2 does not free its
// number: the next coroutine gets 3.
TEST(ThreadManagerIds, StartAtOneAndAreNeverGivenAgain)
{
    LuaScript script;
    lua_State* state = script.luaState();
    ThreadManager manager;
    // newThread() is called with the loaded function on top of the stack. Clearing the stack
    // afterwards leaves each call the same starting point.
    const auto make = [&] {
        luaL_loadstring(state, "return 1");
        const unsigned id = manager.newThread(state);
        lua_settop(state, 0);
        return id;
    };
    EXPECT_EQ(make(), 1u);
    EXPECT_EQ(make(), 2u);
    EXPECT_TRUE(manager.removeThread(2));
    EXPECT_FALSE(manager.removeThread(2));
    EXPECT_EQ(make(), 3u);
    // The main state was never registered. The answer 0 cannot be mistaken for an entry, since ids
    // start at 1.
    EXPECT_EQ(manager.findThreadId(state), 0u);
}

// These tests use the registry behind threadManager(), which is shared with other tests. Ids
// therefore do not start at 1 here, and the tests compare them with an earlier id instead of fixed
// numbers.
class ThreadFunctionsTest : public ScriptStateTest {
protected:
    void SetUp() override
    {
        ScriptStateTest::SetUp();
        firstId = threadManager().lastId() + 1;
    }

    // The global registry outlives this state: its entries go with it.
    void TearDown() override
    {
        // Many ids in this range may have lost their entry already, when their coroutine ended or
        // was removed. removeThread() just returns false for those.
        for (unsigned id = firstId; id <= threadManager().lastId(); ++id)
            threadManager().removeThread(id);
        ScriptStateTest::TearDown();
    }

    // The registry entry of the coroutine in a global variable, if any.
    const ScriptThread* entry(const char* global)
    {
        lua_State* state = script.luaState();
        lua_getfield(state, LUA_GLOBALSINDEX, global);
        // The global may be nil or hold something else, so its type is checked before the lookup.
        // The pop keeps the stack level for the next run.
        const ScriptThread* found = lua_isthread(state, -1) ? threadManager().findThread(lua_tothread(state, -1)) : nullptr;
        lua_pop(state, 1);
        return found;
    }

    unsigned firstId = 0;
};

// The function prints 'ran' if it is called, so the single line of output shows that NewThread
// only creates the coroutine. A missing or nil flag counts as false.
TEST_F(ThreadFunctionsTest, NewThreadRegistersAnUnstartedCoroutineWithItsFlag)
{
    const struct {
        const char* call;
        bool flag;
    } cases[] = {
        {"NewThread(f, true)", true},
        {"NewThread(f)", false},
        {"NewThread(f, nil)", false},
        {"NewThread(f, false)", false},
    };
    unsigned previous = 0;
    for (const auto& c : cases) {
        // The coroutine goes into a global, not a local, because entry() looks it up by name after
        // the script has ended.
        EXPECT_EQ(run(std::string("local function f() Debug(3, 'ran\\n') end\nco = ") + c.call +
                      "\nDebug(3, coroutine.status(co) .. '\\n')"),
                  "3: suspended\n")
            << c.call;
        const ScriptThread* made = entry("co");
        ASSERT_NE(made, nullptr) << c.call;
        EXPECT_EQ(made->flag, c.flag) << c.call;
        // Zero means that there is no earlier case to compare with. From the second case on, each
        // id must follow the one before it.
        if (previous) {
            EXPECT_EQ(made->id, previous + 1) << c.call;
        }
        previous = made->id;
    }
    // A removed entry's id is not given again.
    run("RemoveThread(co)\nco = NewThread(function() end)");
    EXPECT_EQ(entry("co")->id, previous + 1);
}

// These errors are raised as Lua errors: the script stops at its first line and run() reports
// failure. The unchanged last id shows that a refused call uses up no id.
TEST_F(ThreadFunctionsTest, ArgumentErrorsStopTheScript)
{
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"NewThread()", "bad argument #1 to 'NewThread' (Function expected.)"},
        {"NewThread('f')", "bad argument #1 to 'NewThread' (Function expected.)"},
        {"NewThread(function() end, 5)", "bad argument #2 to 'NewThread' (Boolean or none expected.)"},
        {"ThreadWait('soon')", "bad argument #1 to 'ThreadWait' (Number expected)"},
        {"ResumeThread()", "bad argument #1 to 'ResumeThread' (coroutine expected)"},
        {"ResumeThread(print)", "bad argument #1 to 'ResumeThread' (coroutine expected)"},
        {"RemoveThread({})", "bad argument #1 to 'RemoveThread' (Thread expected)"},
    };
    const unsigned last = threadManager().lastId();
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so that the check fails if run() does not
        // set it.
        bool result = true;
        EXPECT_EQ(run(std::string(c.code) + "\nDebug(3, 'not reached')", &result),
                  std::string("3: Execute s.lua failed: s.lua:1: ") + c.error + "\n");
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(threadManager().lastId(), last);
}

TEST_F(ThreadFunctionsTest, NewThreadRefusesExtraArgumentsAndCFunctions)
{
    const unsigned last = threadManager().lastId();
    EXPECT_EQ(run("local function make()\n"
                  "  local co = NewThread(function() end, true, 3)\n"
                  "  return co\n"
                  "end\n"
                  "Debug(3, tostring(make()) .. '\\n')\n"
                  "Debug(3, tostring(NewThread(print)) .. '\\n')"),
              "3: Wrong arguments count passed:s.lua line 1.\n3: nil\n"
              "3: Wrong first argument passed:s.lua line 0. Function expected.\n3: nil\n");
    EXPECT_EQ(threadManager().lastId(), last);
}

// Values given to the first resume become the function's arguments. The function then returns,
// which drops the entry, so the RemoveThread that follows finds nothing and answers false with a
// text.
TEST_F(ThreadFunctionsTest, FirstResumeStartsTheFunctionWithTheValues)
{
    EXPECT_EQ(run("co = NewThread(function(...) Debug(3, select('#', ...) .. ': ' .. table.concat({...}, ' ') .. '\\n') end)\n"
                  "ResumeThread(co, 1, 2)\n"
                  "local removed, text = RemoveThread(co)\n"
                  "Debug(3, tostring(removed) .. ' ' .. text .. '\\n')"),
              "3: 2: 1 2\n3: false Thread is not registered\n");

    // More values than a new coroutine's stack holds.
    EXPECT_EQ(run("local values = {}\n"
                  "for i = 1, 300 do values[i] = i end\n"
                  "co = NewThread(function(...) Debug(3, select('#', ...) .. ' ' .. select(300, ...) .. '\\n') end)\n"
                  "ResumeThread(co, unpack(values))"),
              "3: 300 300\n");
}

// ThreadWait's results are the yielded values followed by the resumed ones, less the first of them
// all. With 'x', 'y' yielded and 'a', 'b' resumed, the stack holds x, y, a, b and the script gets
// y, a, b. A single value is lost altogether, and the wait time 100 is not among the results.
TEST_F(ThreadFunctionsTest, ThreadWaitGetsAllButTheLowestValueOnTheStack)
{
    // Below the values of ResumeThread lie those that ThreadWait yielded.
    const struct {
        const char* yielded;
        const char* resumed;
        const char* results;
    } cases[] = {
        {"", "", "0:"},
        {"", ", 'a'", "0:"},
        {"", ", 'a', 'b'", "1:b"},
        {", 'x'", "", "0:"},
        {", 'x'", ", 'a'", "1:a"},
        {", 'x', 'y'", "", "1:y"},
        {", 'x', 'y'", ", 'a', 'b'", "3:y,a,b"},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.yielded) + " / " + c.resumed;
        // The first run leaves the coroutine waiting inside ThreadWait, still registered. The
        // second run resumes it to its end, which prints the results and drops the entry.
        EXPECT_EQ(run(std::string("local function show(...)\n"
                                  "  Debug(3, select('#', ...) .. ':' .. table.concat({...}, ',') .. '\\n')\n"
                                  "end\n"
                                  "co = NewThread(function() Debug(3, 'waits\\n') show(ThreadWait(100") +
                          c.yielded + ")) end)\n"
                                      "ResumeThread(co)"),
                  "3: waits\n")
            << label;
        EXPECT_NE(entry("co"), nullptr) << label;
        EXPECT_EQ(run(std::string("ResumeThread(co") + c.resumed + ")"), std::string("3: ") + c.results + "\n")
            << label;
        EXPECT_EQ(entry("co"), nullptr) << label;
    }
}

// The error is printed and the entry dropped, while the script that called ResumeThread goes on
// and succeeds. An error value need not be a string: level 0 gives 42 without a position, and a
// table is described by its type.
TEST_F(ThreadFunctionsTest, AnErrorEndsOnlyTheCoroutine)
{
    const struct {
        const char* body;
        const char* error;
    } cases[] = {
        {"error('broken')", "s.lua:1: broken"},
        {"error(42, 0)", "42"},
        {"error({})", "(error object is a table value)"},
        {"local missing; missing()", "s.lua:1: attempt to call local 'missing' (a nil value)"},
    };
    for (const auto& c : cases) {
        bool result = false;
        EXPECT_EQ(run(std::string("co = NewThread(function() ") + c.body + " end)\n"
                                                                            "ResumeThread(co)\n"
                                                                            "Debug(3, 'goes on\\n')",
                      &result),
                  std::string("3: Thread resumption failed: ") + c.error + ".\n3: goes on\n");
        EXPECT_TRUE(result) << c.body;
        EXPECT_EQ(entry("co"), nullptr) << c.body;
    }
}

TEST_F(ThreadFunctionsTest, ConfigLibraryErrorEndsOnlyTheCoroutine)
{
    // Level 0 keeps a position out of the library's own error, so the s.lua:1 in the expected
    // message is that of the script. Only the path "bad" fails, and the later load of 'good' shows
    // that the library can still be called after the error.
    folder.write("data/scripts/configs.lua", R"(
function load(path) if path == "bad" then error("refused " .. path, 0) end return 1 end
)");
    bool result = false;
    EXPECT_EQ(run("co = NewThread(function() LoadConfig('bad') Debug(3, 'not reached\\n') end)\n"
                  "ResumeThread(co)\n"
                  "Debug(3, 'goes on ' .. tostring(LoadConfig('good')) .. '\\n')",
                  &result),
              "3: Thread resumption failed: s.lua:1: Config library call load(\"bad\") failed: refused bad.\n"
              "3: goes on true\n");
    EXPECT_TRUE(result);
    EXPECT_EQ(entry("co"), nullptr);
}

// There is nothing to yield here, so the call prints a message and returns no values, not even the
// 'a' and 'b' it was given.
TEST_F(ThreadFunctionsTest, ThreadWaitOutsideACoroutineReturnsAtOnce)
{
    EXPECT_EQ(run("local count = select('#', ThreadWait(100, 'a', 'b'))\n"
                  "Debug(3, 'goes on ' .. count .. '\\n')"),
              "3: Main thread is not a coroutine: s.lua line 0.\n3: goes on 0\n");
}

TEST_F(ThreadFunctionsTest, RemovedOrForeignCoroutinesAreNotResumed)
{
    EXPECT_EQ(run("co = NewThread(function() ThreadWait(1) Debug(3, 'not reached\\n') end)\n"
                  "ResumeThread(co)\n"
                  "Debug(3, tostring(RemoveThread(co)) .. '\\n')\n"
                  "local function resume(thread)\n"
                  "  ResumeThread(thread)\n"
                  "end\n"
                  "resume(co)\n"
                  "ResumeThread(coroutine.create(function() Debug(3, 'not reached\\n') end))\n"
                  "local removed, text = RemoveThread(co)\n"
                  "Debug(3, tostring(removed) .. ' ' .. text .. '\\n')"),
              "3: true\n3: Thread not registred: s.lua line 4.\n3: Thread not registred: s.lua line 0.\n"
              "3: false Thread is not registered\n");
}

// A refused resume drops the entry of the coroutine it was meant for, but does not stop the
// caller. In the second case a resumes b and b tries to resume a: a is refused and forgotten, b
// ends, and a then runs on to its own end.
TEST_F(ThreadFunctionsTest, ACoroutineThatIsNotSuspendedIsRefusedAndForgotten)
{
    const struct {
        const char* code;
        const char* output;
    } cases[] = {
        // Itself, while it runs.
        {"co = NewThread(function() ResumeThread(co) Debug(3, 'goes on\\n') end)\n"
         "ResumeThread(co)",
         "3: Thread resumption failed: cannot resume non-suspended coroutine.\n3: goes on\n"},
        // One that waits inside its own ResumeThread.
        {"a = NewThread(function() ResumeThread(b) Debug(3, 'a goes on\\n') end)\n"
         "b = NewThread(function() ResumeThread(a) end)\n"
         "ResumeThread(a)",
         "3: Thread resumption failed: cannot resume non-suspended coroutine.\n3: a goes on\n"},
        // One that the standard library ran to its end: Lua alone would call print.
        {"co = NewThread(function() end)\n"
         "coroutine.resume(co)\n"
         "ResumeThread(co, print, 'printed')",
         "3: Thread resumption failed: cannot resume dead coroutine.\n"},
        // More values than a coroutine's stack may hold.
        {"local values = {}\n"
         "for i = 1, 5000 do values[i] = i end\n"
         "co = NewThread(function() ThreadWait(1, unpack(values)) end)\n"
         "ResumeThread(co)\n"
         "ResumeThread(co, unpack(values))",
         "3: Thread resumption failed: too many arguments to resume.\n"},
    };
    for (const auto& c : cases) {
        bool result = false;
        EXPECT_EQ(run(c.code, &result), c.output) << c.code;
        EXPECT_TRUE(result) << c.code;
        // A case sets some of these globals only. An unset one is nil, for which entry() gives
        // null, so the same loop serves every case.
        for (const char* global : {"co", "a", "b"})
            EXPECT_EQ(entry(global), nullptr) << c.code << " " << global;
        // Without this, a coroutine left in a global by one case would be looked up again in the
        // next.
        run("co, a, b = nil, nil, nil");
    }
}

// The table holds its coroutine weakly, so only the registry can keep it through the first
// collection. The second resume lets it finish, which drops the entry, and the next collection
// then clears the slot to nil.
TEST_F(ThreadFunctionsTest, TheRegistryKeepsItsCoroutinesAlive)
{
    EXPECT_EQ(run("local weak = setmetatable({}, {__mode = 'v'})\n"
                  "weak[1] = NewThread(function() ThreadWait(1) Debug(3, 'resumed\\n') end)\n"
                  "ResumeThread(weak[1])\n"
                  "collectgarbage('collect')\n"
                  "ResumeThread(weak[1])\n"
                  "collectgarbage('collect')\n"
                  "Debug(3, tostring(weak[1]) .. '\\n')"),
              "3: resumed\n3: nil\n");
}

} // namespace

namespace {

// Each coroutine resumes the next: far deeper than the C stack holds.
TEST_F(ThreadFunctionsTest, DeeplyNestedResumptionsAreRefused)
{
    // Each coroutine notes its number before it resumes the next. Number 200 still starts, but its
    // attempt to resume 201 is refused with one message; it then returns normally, and so do all
    // those above it, which is why the first ends up dead without an error of its own.
    EXPECT_EQ(run("local threads, deepest = {}, 0\n"
                  "for i = 1, 20000 do\n"
                  "    threads[i] = NewThread(function()\n"
                  "        deepest = i\n"
                  "        if threads[i + 1] then ResumeThread(threads[i + 1]) end\n"
                  "    end)\n"
                  "end\n"
                  "ResumeThread(threads[1])\n"
                  "Debug(0, deepest .. ' ' .. coroutine.status(threads[1]) .. '\\n')"),
              "3: Thread resumption failed: resumptions nested too deeply.\n200 dead\n");
}

} // namespace
