#pragma once

// Shared set-up of the config and script tests: each test runs in a scratch
// working folder holding the config library, with a fresh config state and
// empty settings.

#include "TestSupport.h"
#include "config/Settings.h"
#include "config/LuaScript.h"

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
