// The config reader under mutated data: a seeded mutation loop over the
// shipped config files and a few hostile pieces of Lua. Whatever a file
// holds, loading it must return (within the budget), keep the config state
// within its ceiling and leave it answering. The count of runs is bounded
// for the suite; PELLAMORE_FUZZ_RUNS sets another.

#include "ConfigTestSupport.h"
#include "Files.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const fragments[] = {
    "while true do end ", "local function f() return f() end f() ", "('x'):rep(2^30)", "('ab'):rep(1e15) ",
    "x = {} ", "{", "}", "..", "[[", "]]", "\"", "\\0", "function", "end", "=", ",", "0/0", "1e308*10",
    "('a'):rep(1000):find(('.-'):rep(40)) ", "local s='x' while true do s=s..s end ", "setfenv", "os.exit()",
    "t = { t = { t = {} } } ", "\x1b", "--", "\n", "getmetatable('').__index.rep = nil ",
};

std::vector<std::string> seeds()
{
    std::vector<std::string> list;
    for (const char* file : {"data/defs/general.config", "data/defs/units.defs", "data/defs/world.defs",
                             "data/defs/hero.player", "data/defs/player.config"}) {
        std::string content;
        EXPECT_TRUE(testfiles::readSourceFile(file, &content)) << file;
        list.push_back(content);
    }
    list.push_back("tiles = { [\"1\"] = { name = \"1\", image = \"a.png\" } }\n");
    list.push_back("local n = 0 for i = 1, 1000 do n = n + i end general = { general = { windows_width = n } }\n");
    return list;
}

std::string mutate(std::string text, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 4) {
        case 0: // a byte flipped
            if (at < text.size())
                text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
            break;
        case 1: // a piece cut out
            text.erase(at, random() % 16);
            break;
        case 2: // a fragment put in
            text.insert(at, fragments[random() % (sizeof fragments / sizeof *fragments)]);
            break;
        default: // a piece repeated
            text.insert(at, text.substr(at, random() % 64));
            break;
        }
    }
    return text;
}

int runCount()
{
    const char* given = std::getenv("PELLAMORE_FUZZ_RUNS");
    return given ? std::atoi(given) : 1000;
}

class ConfigFuzzTest : public ConfigTest {};

TEST_F(ConfigFuzzTest, MutatedFilesLoadOrFailAndTheStateStillAnswers)
{
    folder.write("good.config", "probe = { probe = { value = 7 } }");
    const std::vector<std::string> corpus = seeds();
    std::mt19937 random(20261221);
    for (int run = 0; run < runCount(); ++run) {
        const std::string text = mutate(corpus[random() % corpus.size()], random);
        folder.write("fuzz.config", text);
        int value = 0;
        printed([&] {
            config()->loadConfig("fuzz.config");
            config()->loadConfig("good.config");
            config()->get("value", "probe", "probe", &value);
        });
        ASSERT_EQ(value, 7) << "after run " << run << " of:\n" << text;
        lua_State* state = config()->luaState();
        ASSERT_EQ(lua_gettop(state), 0) << "after run " << run;
        ASSERT_LE(static_cast<size_t>(lua_gc(state, LUA_GCCOUNT, 0)), StateLimits::configMemoryCeiling / 1024);
    }
}

} // namespace
