// Typed reads of config values and the loading of config files by file type.

#include "ConfigTestSupport.h"

#include <algorithm>
#include <vector>

namespace {

// A scalar read starts from a value that it must overwrite.
template <typename T>
struct ScalarCase {
    const char* field;
    // What the value must hold after the read, even when the read is refused: then it is the
    // type's zero, false or empty text.
    T expected;
    bool accepted;
};

class ConfigAccessTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        folder.write("values.config", R"(
test = { values = {
    real = 2.9, negative = -2.9, digits = "12", decimal = "2.5", letters = "abc",
    yes = true, one = 1, twelve = 12, table = {}, huge = 1e10, tiny = -1e10, nan = 0/0,
    mixed = { 5, "abc", 7 }, texts = { "a", 3, {} },
    tiles = { { type = 1, x = 0, y = 0 }, { type = 7, x = 2, y = -1, backtype = 4 }, "oops" },
    keys = { a = "new", b = 2, c = {}, [1] = "one", [1.5] = "half", [true] = "flag" },
    animation = { up = { 1, 2 }, down = "x" },
} }
)");
        printed([] { config()->loadConfig("values.config"); });
    }

    template <typename T>
    bool read(const char* field, T* out)
    {
        // The arguments go from the inside out, the reverse of the nesting in the file: field,
        // config name, config type.
        return config()->get(field, "values", "test", out);
    }

    // A case proves that the read wrote something if its start differs from the expected value.
    // With true as the start, the two false bool cases do that.
    template <typename T>
    void expectScalars(T start, const std::vector<ScalarCase<T>>& cases)
    {
        for (const auto& c : cases) {
            T value = start;
            EXPECT_EQ(read(c.field, &value), c.accepted) << c.field;
            EXPECT_EQ(value, c.expected) << c.field;
        }
    }
};

TEST_F(ConfigAccessTest, ScalarReadsConvertOrZero)
{
    // Conversion to int cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. 1e10 and -1e10 stop
    // at the ends of the int range and NaN becomes 0, all three counted as accepted. The lowest
    // int is written as a subtraction because 2147483648 is no int literal.
    expectScalars<int>(99,
                       {
                           {"real", 2, true},
                           {"negative", -2, true},
                           {"digits", 12, true},
                           {"yes", 0, false},
                           {"letters", 0, false},
                           {"missing", 0, false},
                           {"huge", 2147483647, true},
                           {"tiny", -2147483647 - 1, true},
                           {"nan", 0, true},
                       });
    expectScalars<float>(9.0f,
                         {
                             {"decimal", 2.5f, true},
                             {"negative", -2.9f, true},
                             {"letters", 0.0f, false},
                             {"table", 0.0f, false},
                         });
    expectScalars<double>(9.0,
                          {
                              {"real", 2.9, true},
                              {"huge", 1e10, true},
                              {"digits", 12.0, true},
                              {"letters", 0.0, false},
                          });
    // A number reads as the text Lua gives it, 12 as "12", but a boolean or a table is no text and
    // empties the value.
    expectScalars<std::string>("junk",
                               {
                                   {"twelve", "12", true},
                                   {"real", "2.9", true},
                                   {"letters", "abc", true},
                                   {"table", "", false},
                                   {"yes", "", false},
                                   {"missing", "", false},
                               });
    // The number 1 is no boolean here: it is refused and gives false, although Lua itself would
    // take it as true in a condition.
    expectScalars<bool>(true,
                        {
                            {"yes", true, true},
                            {"one", false, false},
                            {"missing", false, false},
                        });
}

TEST_F(ConfigAccessTest, ListReadsAppendEveryElement)
{
    std::vector<int> numbers = {1, 2};
    EXPECT_TRUE(read("mixed", &numbers));
    // The read adds to the 1 and 2 already there. "abc" is no number but still takes its place as
    // 0, so later elements keep their positions.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 5, 0, 7}));

    std::vector<std::string> texts;
    EXPECT_TRUE(read("texts", &texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "3", ""}));

    std::vector<IntRecord> tiles(1);
    EXPECT_TRUE(read("tiles", &tiles));
    // One empty record was there before and the read adds three. The size must hold before the
    // lines below index up to 3.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_TRUE(tiles[0].empty());
    EXPECT_EQ(tiles[1], (IntRecord{{"type", 1}, {"x", 0}, {"y", 0}}));
    EXPECT_EQ(tiles[2], (IntRecord{{"type", 7}, {"x", 2}, {"y", -1}, {"backtype", 4}}));
    EXPECT_TRUE(tiles[3].empty());

    std::vector<int> untouched = {3};
    // A field that is no table, or is absent, leaves the list alone, unlike a refused scalar read,
    // which zeroes its target.
    EXPECT_FALSE(read("one", &untouched));
    EXPECT_FALSE(read("missing", &untouched));
    EXPECT_EQ(untouched, std::vector<int>{3});
}

TEST_F(ConfigAccessTest, RecordReadsAddAndReplaceKeys)
{
    TextRecord keys = {{"a", "old"}, {"kept", "k"}};
    EXPECT_TRUE(read("keys", &keys));
    // Keys become texts: 1 is "1" and 1.5 is "1.5", while the boolean key ends up under the empty
    // text. The table under c has no text form and gives an empty value, and kept survives because
    // the file does not name it.
    EXPECT_EQ(keys, (TextRecord{{"a", "new"},
                                {"kept", "k"},
                                {"b", "2"},
                                {"c", ""},
                                {"1", "one"},
                                {"1.5", "half"},
                                {"", "flag"}}));

    IntListRecord animation = {{"up", {9}}};
    EXPECT_TRUE(read("animation", &animation));
    // The new list takes the place of {9} instead of being added to it, and a value that is no
    // list leaves an empty one under its key.
    EXPECT_EQ(animation, (IntListRecord{{"up", {1, 2}}, {"down", {}}}));

    TextRecord untouched = {{"x", "y"}};
    EXPECT_FALSE(read("letters", &untouched));
    EXPECT_EQ(untouched, (TextRecord{{"x", "y"}}));
}

// ---- loading by file type --------------------------------------------------

using LoadAllConfigsTest = ConfigTest;

// The type is what follows the last dot, or the whole name if there is none. So a.config, config
// and d.config count as three, and b.config.bak is passed over.
TEST_F(LoadAllConfigsTest, LoadsFilesWhoseTypeFollowsTheLastDot)
{
    folder.write("data/defs/a.config", "t = { a = { v = 1 } }");
    folder.write("data/defs/b.config.bak", "t = { b = { v = 2 } }");
    folder.write("data/defs/config", "t = { c = { v = 3 } }");
    // t is assigned before the error is raised, yet d must not show up among the names.
    folder.write("data/defs/d.config", "t = { d = { v = 4 } } error('late')");
    bool result = false;
    const std::string output = printed([&] { result = config()->loadAllConfigs("config"); });
    EXPECT_TRUE(result);
    EXPECT_EQ(output.rfind("3: Loading config\n", 0), 0u) << output;
    EXPECT_NE(output.find("3: Loaded 2 from 3 config files.\n"), std::string::npos) << "the failed file is not loaded\n"
                                                                                   << output;
    std::vector<std::string> names;
    config()->getSubconfigsList("t", &names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
}

// Files load in byte order of their names, whatever order the folder keeps
// them in, so a later name overrides: configs of one type keep the order in
// which they were first loaded.
TEST_F(LoadAllConfigsTest, LoadsFilesInByteOrderOfTheirNames)
{
    // Bytes compare as unsigned: Z (0x5a) comes before a (0x61), the dot (0x2e) of a.config before
    // the 1 (0x31) of a1.config, and 0xc3 after z (0x7a).
    const std::pair<const char*, const char*> files[] = {
        {"zz-local.config", "z"}, {"b.config", "b"}, {"\xc3\xa9t\xc3\xa9.config", "e"},
        {"Z.config", "Z"},        {"a.config", "a"}, {"a1.config", "a1"},
    };
    for (const auto& file : files)
        folder.write(std::string("data/defs/") + file.first, std::string("t = { ") + file.second + " = {} }");
    printed([] { EXPECT_TRUE(config()->loadAllConfigs("config")); });
    std::vector<std::string> names;
    config()->getSubconfigsList("t", &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "a", "a1", "b", "z", "e"}));
}

TEST_F(LoadAllConfigsTest, UsesTheConfigsPathSetting)
{
    folder.write("other/x.units", "t = { x = {} }");
    settings.configs_path = "other/";
    int length = 0;
    EXPECT_EQ(printed([] { EXPECT_TRUE(config()->loadAllConfigs("units")); }),
              "3: Loading units\n3: Loaded 1 from 1 config files.\n");
    EXPECT_TRUE(config()->getSubconfigsLength("t", &length));
    EXPECT_EQ(length, 1);
}

TEST_F(LoadAllConfigsTest, EmptyAndMissingFolders)
{
    // An empty folder is a success with nothing to load; a folder that is not there makes the call
    // return false.
    folder.makeFolder("data/defs");
    bool result = false;
    EXPECT_EQ(printed([&] { result = config()->loadAllConfigs("config"); }),
              "3: Loading config\n3: Loaded 0 from 0 config files.\n");
    EXPECT_TRUE(result);

    settings.configs_path = "nowhere/";
    EXPECT_EQ(printed([&] { result = config()->loadAllConfigs("config"); }),
              "3: Loading config\n3: \tFAIL\n3: Bad directory.nowhere/\n");
    EXPECT_FALSE(result);
}

} // namespace
