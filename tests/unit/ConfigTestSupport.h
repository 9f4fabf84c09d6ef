#pragma once

// Shared set-up of the config and script tests: each test runs in a scratch
// working folder holding the config library, with a fresh config state and
// empty settings.

#include "TestSupport.h"
#include "config/Settings.h"
#include "config/LuaScript.h"
#include "game/WorldState.h"
#include "scripts/ScriptFunctions.h"

#include <gtest/gtest.h>

#include <string>

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset();
        folder.copyFromSource("data/scripts/configs.lua");
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        LuaScript::destroyInstance();
        settings = Settings();
    }

    static LuaScript* config() { return LuaScript::instance(); }

    ScratchFolder folder;
    // Each test plays its own game: no unit, widget or id is left from another.
    WorldState world;
};

// What `work` prints on standard output.
template <typename Work>
std::string printed(Work work)
{
    CapturedOutput output;
    output.start();
    work();
    return output.stop();
}

// Runs code as the file s.lua of the scratch folder in the given state and
// returns what it printed; *ran, when given, tells whether the run succeeded.
inline std::string runScriptText(LuaScript& script, const ScratchFolder& folder, const std::string& code,
                                 bool* ran = nullptr)
{
    folder.write("s.lua", code);
    return printed([&] {
        const bool succeeded = script.executeFile("s.lua");
        if (ran)
            *ran = succeeded;
    });
}

// A script state with the functions offered to scripts, beside the config
// state of ConfigTest; run() runs a script in it.
class ScriptStateTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        registerScriptFunctions(script);
    }

    std::string run(const std::string& code, bool* result = nullptr)
    {
        return runScriptText(script, folder, code, result);
    }

    LuaScript script;
};
