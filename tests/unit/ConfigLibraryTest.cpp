// The config library data/scripts/configs.lua, as the program and the game's
// data meet it.

#include "ConfigTestSupport.h"

#include <map>
#include <set>
#include <unistd.h>
#include <vector>

namespace {

class ConfigLibraryTest : public ConfigTest {
protected:
    // Calls the library's `load` directly, for its result.
    int load(const std::string& path, std::string* output = nullptr)
    {
        const char* args[] = {path.c_str()};
        // The library answers with the count of configs it took from the file, 0 for a file that
        // failed. -1 is no possible count, so it cannot be mistaken for an answer.
        int count = -1;
        const std::string text = printed([&] { config()->callFunction("load", args, 1, &count); });
        if (output)
            *output = text;
        return count;
    }

    std::string text(const char* field, const char* name, const char* type)
    {
        // A refused read leaves this empty, so callers cannot tell a missing field from an empty
        // one.
        std::string value;
        config()->get(field, name, type, &value);
        return value;
    }

    std::vector<std::string> names(const char* type)
    {
        std::vector<std::string> list;
        EXPECT_TRUE(config()->getSubconfigsList(type, &list));
        return list;
    }

    // Every config of a type in load order, as the program gets them, as
    // "name{field=value,...}": keys sorted, tables nested, texts bare.
    std::string configsOf(const char* type)
    {
        lua_State* state = config()->luaState();
        // pairs gives no fixed order, so the keys are sorted by their text form to make the result
        // comparable. names[i] and configs[i] belong together because the library lists both in
        // load order. A config a with n = 2 comes out as a{n=2}.
        const char* dump = R"(
            local function dump(value)
                if type(value) ~= "table" then
                    return tostring(value)
                end
                local keys, parts = {}, {}
                for key in pairs(value) do
                    keys[#keys + 1] = key
                end
                table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
                for i, key in ipairs(keys) do
                    parts[i] = tostring(key) .. "=" .. dump(value[key])
                end
                return "{" .. table.concat(parts, ",") .. "}"
            end
            local kind = ...
            local names, configs, parts = getSubconfigsList(kind), getSubconfigs(kind), {}
            for i, name in ipairs(names) do
                parts[i] = name .. dump(configs[i])
            end
            return table.concat(parts, " ")
        )";
        EXPECT_EQ(luaL_loadstring(state, dump), 0);
        lua_pushstring(state, type);
        // The call consumes the chunk and its one argument, the type, and leaves one value, the
        // result or the error message, so the single pop below restores the stack of the shared
        // state.
        EXPECT_EQ(lua_pcall(state, 1, 1, 0), 0) << lua_tostring(state, -1);
        const std::string result = lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
        lua_pop(state, 1);
        return result;
    }

    // The keys run from the type through the config name to a field and its entries. An empty text
    // means that nothing is known under them.
    std::string origin(std::vector<const char*> keys)
    {
        std::string file;
        config()->callFunction("getOrigin", keys.data(), static_cast<int>(keys.size()), &file);
        return file;
    }
};

std::string precompiledChunk()
{
    LuaScript script;
    lua_State* state = script.luaState();
    luaL_dostring(state, "return string.dump(loadstring('tiles = { [\"1\"] = { name = \"dumped\" } }'))");
    size_t length = 0;
    // Bytecode holds zero bytes, so the length must come from Lua, and the bytes are copied while
    // script, which owns them, still exists.
    const char* bytes = lua_tolstring(state, -1, &length);
    return std::string(bytes, length);
}

TEST_F(ConfigLibraryTest, ReportsBadFilesAndKeepsWhatWasLoaded)
{
    folder.write("data/defs/good.config", "tiles = { [\"1\"] = { name = \"good\" } }");
    ASSERT_EQ(load("data/defs/good.config"), 1);

    // runtime.config names tile 1 "evil" before it fails, so the check in the loop shows that a
    // failed file leaves nothing behind. The cases after it reach for functions that config files
    // do not see, the library's own get among them.
    const struct {
        const char* file;
        std::string content;  // empty: the file is not written
        const char* message;
    } cases[] = {
        {"syntax.config", "tiles = {\n  x y\n}\n",
         "failed: data/defs/syntax.config:2: '}' expected (to close '{' at line 1) near 'y'"},
        {"runtime.config", "tiles = { [\"1\"] = { name = \"evil\" } }\nlocal none\nnone.field = 1\n",
         "failed: data/defs/runtime.config:3: attempt to index local 'none' (a nil value)"},
        {"os.config", "os.execute(\"touch pwned\")", "failed: data/defs/os.config:1: attempt to index global 'os' (a nil value)"},
        {"io.config", "io.open(\"pwned\", \"w\")", "failed: data/defs/io.config:1: attempt to index global 'io' (a nil value)"},
        {"require.config", "require(\"os\")",
         "failed: data/defs/require.config:1: attempt to call global 'require' (a nil value)"},
        {"loadfile.config", "loadfile(\"data/defs/good.config\")",
         "failed: data/defs/loadfile.config:1: attempt to call global 'loadfile' (a nil value)"},
        {"print.config", "print(1)", "failed: data/defs/print.config:1: attempt to call global 'print' (a nil value)"},
        {"library.config", "get(\"name\", \"1\", \"tiles\")",
         "failed: data/defs/library.config:1: attempt to call global 'get' (a nil value)"},
        {"bytecode.config", precompiledChunk(), "refused: precompiled chunk"},
        {"missing.config", "", "failed: data/defs/missing.config: No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("data/defs/") + c.file;
        if (!c.content.empty())
            folder.write(path, c.content);
        std::string output;
        EXPECT_EQ(load(path, &output), 0) << c.file;
        EXPECT_EQ(output, "3: Config file " + path + " " + c.message + "\n");
        EXPECT_EQ(text("name", "1", "tiles"), "good") << c.file;
    }
    EXPECT_NE(access("pwned", F_OK), 0);

    // Loading the whole folder reports the bad files and still takes the others.
    folder.write("data/defs/more.config", "tiles = { [\"2\"] = { name = \"more\" } }");
    const std::string output = printed([] { config()->loadAllConfigs("config"); });
    EXPECT_NE(output.find("3: Config file data/defs/os.config failed: "), std::string::npos) << output;
    // Eleven files: good, more and the nine bad ones that were written; missing.config has no
    // content and is not in the folder.
    EXPECT_NE(output.find("3: Loaded 2 from 11 config files.\n"), std::string::npos) << output;
    EXPECT_EQ(text("name", "1", "tiles"), "good");
    EXPECT_EQ(text("name", "2", "tiles"), "more");
}

TEST_F(ConfigLibraryTest, SkipsEntriesThatAreNotConfigs)
{
    folder.write("data/defs/mixed.config", R"(
general = 5
tiles = { ["1"] = { name = "one" }, ["2"] = "two", [3] = { name = "three" }, [true] = { name = "flag" } }
units = { ["1"] = { name = "text" }, [1] = { name = "number" } }
)");
    std::string output;
    // Three are taken: tiles 1, tiles 3 and the units config under the text "1".
    EXPECT_EQ(load("data/defs/mixed.config", &output), 3);
    const char* lines[] = {
        "3: Config file data/defs/mixed.config: skipped general: not a table of configs\n",
        "3: Config file data/defs/mixed.config: skipped tiles 2: not a table of fields\n",
        "3: Config file data/defs/mixed.config: skipped a config of tiles: its name is a boolean\n",
        "3: Config file data/defs/mixed.config: skipped units 1: name given twice\n",
    };
    // Adding up the lengths shows that nothing but these lines was printed, without fixing the
    // order they come in.
    size_t length = 0;
    for (const char* line : lines) {
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
        length += std::string(line).size();
    }
    EXPECT_EQ(output.size(), length) << output;
    EXPECT_EQ(names("tiles"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(text("name", "3", "tiles"), "three");
    // The number 1 and the text "1" make the same name. The text key wins, whichever of them Lua
    // visits first.
    EXPECT_EQ(text("name", "1", "units"), "text");
}

TEST_F(ConfigLibraryTest, ConfigsKeepTheOrderOfFirstLoading)
{
    // A Lua table keeps no order, so configs that are new in one file go in by name: b, a, c are
    // listed as a, b, c. In the second file z is new and goes to the end, while b keeps its place
    // with its new fields.
    folder.write("first.config", "tiles = { b = { n = 1, old = 1 }, a = { n = 2 }, c = { n = 3 } }");
    folder.write("second.config", "tiles = { z = { n = 4 }, b = { n = 5 } }\nunits = { u = { n = 6 } }");
    EXPECT_EQ(load("first.config"), 3);
    EXPECT_EQ(load("second.config"), 3);

    EXPECT_EQ(names("tiles"), (std::vector<std::string>{"a", "b", "c", "z"}));
    int length = 0;
    EXPECT_TRUE(config()->getSubconfigsLength("tiles", &length));
    EXPECT_EQ(length, 4);
    std::vector<TextRecord> records;
    EXPECT_TRUE(config()->getSubconfigs("tiles", &records));
    EXPECT_EQ(records, (std::vector<TextRecord>{{{"n", "2"}}, {{"n", "5"}}, {{"n", "3"}}, {{"n", "4"}}}));
    // The later config replaces the earlier one as a whole.
    EXPECT_EQ(text("old", "b", "tiles"), "");

    EXPECT_TRUE(names("unknown").empty());
    EXPECT_TRUE(config()->getSubconfigsLength("unknown", &length));
    EXPECT_EQ(length, 0);
    records.clear();
    EXPECT_TRUE(config()->getSubconfigs("unknown", &records));
    EXPECT_TRUE(records.empty());
}

// Two creatures share one animation table, which extending one of them must
// leave alone for the other.
const char* const extendedBase = R"(
general = { general = { windows_width = 800, player_dies = 1 } }
bindings = { game = { keys = { w = "up", esc = "exit" } } }
local frames = { left = { 8, 4 }, up = { 16, 4 } }
entity = { wolf = { hp = 50, bloodcolor = { 200, 40, 20 }, animation = frames }, boar = { hp = 130, animation = frames } }
)";
const char* const shippedCreatures =
    "boar{animation={left={1=8,2=4},up={1=16,2=4}},hp=130} "
    "wolf{animation={left={1=8,2=4},up={1=16,2=4}},bloodcolor={1=200,2=40,3=20},hp=50}";

// extends = true changes a config in place, and the mark itself is not kept as a field. Tables
// with named keys merge one level deep: a new left of { 0, 2 } takes the whole place of { 8, 4 }
// and up stays. A list such as bloodcolor is replaced as a whole, so { 90 } leaves no 40 or 20
// behind.
TEST_F(ConfigLibraryTest, ExtendsConfigsLoadedBefore)
{
    const struct {
        const char* what;
        std::vector<std::string> files; // loaded in turn after the base, as 1.config, 2.config
        const char* printed;
        const char* type;
        std::string configs; // every config of the type afterwards
    } cases[] = {
        {"a field changed", {"general = { general = { extends = true, player_dies = 0 } }"}, "", "general",
         "general{player_dies=0,windows_width=800}"},
        {"a table of named entries merges key by key",
         {"bindings = { game = { extends = true, keys = { f = \"eat\", esc = \"quit\" } } }"}, "", "bindings",
         "game{keys={esc=quit,f=eat,w=up}}"},
        {"a list, and a table inside a table, replace",
         {"entity = { wolf = { extends = true, bloodcolor = { 90 }, animation = { left = { 0, 2 } } } }"}, "",
         "entity",
         "boar{animation={left={1=8,2=4},up={1=16,2=4}},hp=130} "
         "wolf{animation={left={1=0,2=2},up={1=16,2=4}},bloodcolor={1=90},hp=50}"},
        {"an empty table changes nothing", {"bindings = { game = { extends = true, keys = {} } }"}, "", "bindings",
         "game{keys={esc=exit,w=up}}"},
        {"extensions build on each other",
         {"general = { general = { extends = true, player_dies = 0 } }",
          "general = { general = { extends = true, windows_width = 640 } }"},
         "", "general", "general{player_dies=0,windows_width=640}"},
        {"a later full config replaces an extended one",
         {"general = { general = { extends = true, player_dies = 0 } }", "general = { general = { windows_height = 600 } }"},
         "", "general", "general{windows_height=600}"},
        {"a config not loaded before is not made", {"entity = { fox = { extends = true, hp = 5 } }"},
         "3: Config file 1.config: skipped entity fox: extends no config loaded before it\n", "entity",
         shippedCreatures},
        {"extends must be true", {"entity = { wolf = { extends = 1, hp = 5 }, boar = { extends = false } }"},
         "3: Config file 1.config: skipped entity boar: extends is not true\n"
         "3: Config file 1.config: skipped entity wolf: extends is not true\n",
         "entity", shippedCreatures},
        {"a file that fails takes none of its extensions",
         {"general = { general = { extends = true, player_dies = 0 } }\nlocal none\nnone.field = 1\n"},
         "3: Config file 1.config failed: 1.config:3: attempt to index local 'none' (a nil value)\n", "general",
         "general{player_dies=1,windows_width=800}"},
    };
    for (const auto& c : cases) {
        // Each case has to start from the base alone, or the changes of the one before would show.
        reset();
        folder.write("base.config", extendedBase);
        ASSERT_EQ(load("base.config"), 4);
        std::string output;
        for (size_t i = 0; i < c.files.size(); ++i) {
            const std::string path = std::to_string(i + 1) + ".config";
            folder.write(path, c.files[i]);
            std::string printedHere;
            load(path, &printedHere);
            output += printedHere;
        }
        EXPECT_EQ(output, c.printed) << c.what;
        EXPECT_EQ(configsOf(c.type), c.configs) << c.what;
        // Holds for each case: an extension neither adds a creature, fox included, nor moves one
        // in the order.
        EXPECT_EQ(names("entity"), (std::vector<std::string>{"boar", "wolf"})) << c.what;
    }
}

// The data checker finds each part of a config in the file that last changed it.
TEST_F(ConfigLibraryTest, TellsWhichFileEachPartCameFrom)
{
    folder.write("base.config", extendedBase);
    // New here are the key f and the whole bloodcolor list; the next file changes w only.
    folder.write("1.config", "bindings = { game = { extends = true, keys = { f = \"eat\" } } }\n"
                             "entity = { wolf = { extends = true, bloodcolor = { 90 } } }");
    folder.write("2.config", "bindings = { game = { extends = true, keys = { w = \"down\" } } }");
    load("base.config");
    load("1.config");
    load("2.config");
    // A table that was merged into keeps its first file: game and keys stay with base.config
    // though f came from 1.config and w from 2.config. A replaced list counts as new, so its entry
    // 1 belongs to 1.config.
    const struct {
        std::vector<const char*> keys;
        const char* file;
    } cases[] = {
        {{"bindings", "game"}, "base.config"},
        {{"bindings", "game", "keys"}, "base.config"},
        {{"bindings", "game", "keys", "esc"}, "base.config"},
        {{"bindings", "game", "keys", "f"}, "1.config"},
        {{"bindings", "game", "keys", "w"}, "2.config"},
        {{"entity", "wolf", "bloodcolor", "1"}, "1.config"},
        {{"entity", "wolf", "hp"}, "base.config"},
        {{"entity", "boar", "animation", "left"}, "base.config"},
        {{"entity", "fox"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(origin(c.keys), c.file) << c.keys[0] << " " << c.keys[1] << " " << c.keys.size();
}

TEST_F(ConfigLibraryTest, ChoosesByWeight)
{
    // meeting serves as the weight. Zero, absent, unreadable, negative, infinite and NaN weights
    // leave a config out, so always is the one candidate in entity. A text that spells a number
    // counts, so common weighs 3 against 1 for rare.
    folder.write("entities.config", R"(
entity = {
    never = { meeting = 0 }, missing = {}, letters = { meeting = "abc" }, negative = { meeting = -5 },
    endless = { meeting = 1/0 }, nan = { meeting = 0/0 }, table = { meeting = {} },
    always = { meeting = 3, chance = 0 },
}
pair = { rare = { meeting = 1 }, common = { meeting = "3" } }
nothing = { zero = { meeting = 0 } }
)");
    // Eight in entity, two in pair, one in nothing: a useless weight does not keep a config from
    // being loaded.
    ASSERT_EQ(load("entities.config"), 11);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(config()->getOneFromSeveral("meeting", "entity"), "always");

    // common should come up in 3 of 4 draws, about 3000 of 4000. The standard deviation is about
    // 27, so bounds 400 away leave chance no real part in the result.
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[config()->getOneFromSeveral("meeting", "pair")];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["common"], 2600);
    EXPECT_LT(drawn["common"], 3400);

    // No candidate at all gives an empty text: all weights zero, an unknown type, or a field that
    // is 0 in one config and absent from the rest.
    EXPECT_EQ(config()->getOneFromSeveral("meeting", "nothing"), "");
    EXPECT_EQ(config()->getOneFromSeveral("meeting", "unknown"), "");
    EXPECT_EQ(config()->getOneFromSeveral("chance", "entity"), "");
}

TEST_F(ConfigLibraryTest, OddArgumentsNeverRaise)
{
    folder.write("t.config", "t = { a = { f = 1, meeting = 1 } }");
    load("t.config");
    lua_State* state = config()->luaState();
    // Lua raises when nil or NaN is used as a key for writing, though not for reading, so odd
    // arguments must not end up as new keys. The ordinary calls mixed in show that real answers
    // still come.
    const char* checks = R"(
        local nan = 0/0
        return get(nil, nil, nil) == nil and get({}, 1, true) == nil and get("f", {}, "t") == nil
            and get(nan, "a", "t") == nil and get("f", nan, nan) == nil and get("f", "a", "t") == 1
            and getOneFromSeveral(nil, nil) == nil and getOneFromSeveral({}, "t") == nil
            and getOneFromSeveral(nan, "t") == nil and getOneFromSeveral("meeting", "t") == "a"
            and #getSubconfigsList({}) == 0 and getSubconfigsLength(nan) == 0 and #getSubconfigs(nil) == 0
    )";
    ASSERT_EQ(luaL_dostring(state, checks), 0) << lua_tostring(state, -1);
    EXPECT_TRUE(lua_toboolean(state, -1));
    lua_pop(state, 1);
}

std::set<std::string> globalNames(lua_State* state)
{
    std::set<std::string> found;
    lua_pushnil(state);
    // Each step pushes a key and a value. The value goes and the key stays, as lua_next needs it
    // to find the next one; at the end it takes the key off too.
    while (lua_next(state, LUA_GLOBALSINDEX)) {
        lua_pop(state, 1);
        // The type is tested first because lua_tostring would turn a number key into a text in
        // place and so confuse lua_next.
        if (lua_type(state, -1) == LUA_TSTRING)
            found.insert(lua_tostring(state, -1));
    }
    return found;
}

TEST_F(ConfigLibraryTest, AddsOnlyItsOwnFunctions)
{
    // helper is a global of the config file and must not turn up among those of the state.
    folder.write("t.config", "t = { a = {} }\nhelper = 1");
    load("t.config");
    lua_State* state = config()->luaState();
    // A script state without the library, so that the names it has can be left out.
    LuaScript plain;
    std::set<std::string> added;
    for (const std::string& name : globalNames(state))
        if (!globalNames(plain.luaState()).count(name))
            added.insert(name);
    EXPECT_EQ(added, (std::set<std::string>{"get", "getOneFromSeveral", "getOrigin", "getReports", "getSubconfigs",
                                            "getSubconfigsLength", "getSubconfigsList", "getTypes"}));
    // load is missing from the set because plain Lua has a global of that name too. That it is a
    // Lua function and not a C function shows that the library put its own there.
    lua_getglobal(state, "load");
    EXPECT_EQ(lua_type(state, -1), LUA_TFUNCTION);
    EXPECT_FALSE(lua_iscfunction(state, -1));
    lua_pop(state, 1);
}

} // namespace
