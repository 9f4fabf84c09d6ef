// Configs read again for a reload: the loads made so far are made again in
// their order from the files as they are now, into a state that becomes the
// config state only when exchanged in; and the text that shows the findings
// of a refused reload.

#include "ConfigTestSupport.h"
#include "game/FindingsText.h"

#include <cstdio>

namespace {

using ConfigReloadTest = ConfigTest;

std::string kindOf(LuaScript* state, const std::string& name)
{
    std::string kind;
    state->get("kind", name, "entity", &kind);
    return kind;
}

TEST_F(ConfigReloadTest, MakesTheLoadsAgainInTheirOrderWithTheFilesAsTheyAreNow)
{
    // The later load replaces the earlier config of the same name, so the
    // order of the loads decides what a name reads.
    folder.write("data/defs/a.player", "entity = { hero = { kind = 'first' } }");
    folder.write("data/defs/b.defs", "entity = { hero = { kind = 'second' }, wolf = { kind = 'old' } }");
    folder.write("data/lone.config", "entity = { bush = { kind = 'alone' } }");
    config()->loadAllConfigs("player");
    config()->loadAllConfigs("defs");
    config()->loadConfig("data/lone.config");
    ASSERT_EQ(kindOf(config(), "hero"), "second");

    folder.write("data/defs/a.player", "entity = { hero = { kind = 'first again' } }");
    folder.write("data/defs/b.defs", "entity = { wolf = { kind = 'new' } }");
    folder.write("data/defs/c.defs", "entity = { boar = { kind = 'added' } }");
    folder.write("data/lone.config", "entity = { bush = { kind = 'alone again' } }");
    std::unique_ptr<LuaScript> fresh = LuaScript::reloaded();
    EXPECT_EQ(kindOf(fresh.get(), "hero"), "first again");
    EXPECT_EQ(kindOf(fresh.get(), "wolf"), "new");
    EXPECT_EQ(kindOf(fresh.get(), "boar"), "added") << "a file new in a folder loaded before";
    EXPECT_EQ(kindOf(fresh.get(), "bush"), "alone again");
    EXPECT_EQ(kindOf(config(), "wolf"), "old") << "the config state stays until exchanged";

    LuaScript* made = fresh.get();
    std::unique_ptr<LuaScript> old = LuaScript::exchangeInstance(std::move(fresh));
    EXPECT_EQ(LuaScript::instance(), made);
    ASSERT_EQ(std::remove("data/defs/c.defs"), 0);
    EXPECT_EQ(kindOf(LuaScript::reloaded().get(), "boar"), "") << "a removed file is gone from the next reload";
    LuaScript::exchangeInstance(std::move(old));
}

struct FindingsCase {
    const char* name;
    std::vector<std::string> findings;
    std::string text;
};

TEST(FindingsText, ShowsAFewFindingsCutToTheWindow)
{
    const std::string heading = "The data was not reloaded; the game goes on with what it had:\n";
    const std::string longLine = "a.defs:1: " + std::string(200, 'x');
    std::vector<std::string> many;
    for (int i = 1; i <= 11; ++i)
        many.push_back("a.defs:" + std::to_string(i) + ": wrong.");
    std::string firstEight;
    for (int i = 0; i < 8; ++i)
        firstEight += many[static_cast<size_t>(i)] + "\n";
    const FindingsCase cases[] = {
        {"one finding as printed", {"a.defs:2: wrong."}, heading + "a.defs:2: wrong.\n"},
        {"a long line cut with dots", {longLine}, heading + longLine.substr(0, findingColumns - 3) + "...\n"},
        {"many findings cut with a count", many, heading + firstEight + "and 3 more findings (see the console)\n"},
        {"one more", std::vector<std::string>(many.begin(), many.begin() + 9),
         heading + firstEight + "and 1 more finding (see the console)\n"},
    };
    for (const FindingsCase& c : cases)
        EXPECT_EQ(findingsText(c.findings), c.text) << c.name;
}

} // namespace
