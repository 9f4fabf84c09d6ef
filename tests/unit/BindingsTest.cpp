#include "TestSupport.h"

#include "engine/CEngine.h"
#include "input/Bindings.h"
#include "config/LuaScript.h"

#include <gtest/gtest.h>

namespace {

TEST(Bindings, KeyNameTable)
{
    const Bindings table;
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {8, "backspace"}, {13, "enter"}, {27, "esc"}, {32, "space"}, {48, "0"}, {57, "9"},
        {61, "equals"}, {272, "equals"}, {91, "lbracket"}, {97, "a"}, {122, "z"}, {127, "delete"},
        {256, "num0"}, {265, "num9"}, {266, "decimal"}, {271, "kpenter"}, {273, "up"}, {276, "left"},
        {281, "pgdown"}, {282, "f1"}, {296, "f15"}, {302, "scrollock"}, {312, "rwin"}, {316, "printscreen"},
        {319, "menu"}, {324, "joyaxis01"}, {325, "joyaxis00"}, {326, "joyaxis11"}, {327, "joyaxis10"},
        {328, "joyaxis21"}, {329, "joyaxis20"}, {330, "joy1"}, {342, "joy13"},
        // Codes without a name.
        {0, ""}, {37, ""}, {65, ""}, {128, ""}, {297, ""}, {313, ""}, {322, ""}, {323, ""}, {343, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.keyName(c.code), c.name) << c.code;

    int named = 0;
    for (int code = -10; code < 1000; ++code)
        named += !table.keyName(code).empty();
    EXPECT_EQ(named, 147);
}

// Serves the bindings from a stand-in config library, so the test shows which
// config the bindings are read from.
class BindingsConfig : public ::testing::Test {
protected:
    void SetUp() override
    {
        serve("{ esc = 'exit', w = 'up', undo = 'exit', [''] = 'exit' }");
        bound.setEngine(&engine());
    }
    // Bindings read afresh from a config library that serves these keys.
    void serve(const std::string& keys)
    {
        LuaScript::destroyInstance();
        scratch.write("data/scripts/configs.lua",
                      "function get(field, name, type)\n"
                      "  if field == 'keys' and name == 'game' and type == 'bindings' then\n"
                      "    return " + keys + "\n"
                      "  end\n"
                      "end\n");
        bound = Bindings();
        bound.load();
    }
    void TearDown() override { LuaScript::destroyInstance(); }

    // Never destroyed: its destructor shuts SDL down, which would close the
    // window that other tests share. Only one test may request the quit.
    static CEngine& engine()
    {
        static CEngine* game = new CEngine();
        return *game;
    }

    ScratchFolder scratch;
    Bindings bound;
};

TEST_F(BindingsConfig, ExitQuitsOnPressOnly)
{
    // 322 (undo) has no name, so neither "undo" nor the empty name reach it;
    // "w" is bound to an action that has nothing to act on yet.
    for (int code : {322, 0, 119, 120, 500})
        bound.dispatch(code, 1);
    EXPECT_FALSE(engine().isQuitRequested());

    bound.dispatch(27, 0);
    EXPECT_FALSE(engine().isQuitRequested()) << "a release runs no press-only action";
    bound.dispatch(27, 1);
    EXPECT_TRUE(engine().isQuitRequested());
}

// What the help panel shows: the actions in the table's order, each with its
// keys in the order of their codes; unknown names and actions are left out.
TEST_F(BindingsConfig, HelpLinesGroupTheKeysByAction)
{
    serve("{ joyaxis10 = 'up', up = 'up', w = 'up', k = 'attack', equals = 'attack', f1 = 'help', esc = 'exit',"
          " undo = 'eat', x = 'fly', p = 'pause', f11 = 'fullscreen' }");
    EXPECT_EQ(bound.helpLines(), (std::vector<std::string>{"up: w, up, joyaxis10", "attack: equals, k", "pause: p",
                                                           "help: f1", "fullscreen: f11", "exit: esc"}));
}

} // namespace
