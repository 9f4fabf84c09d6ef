// The general settings, read from the config "general" of type "general".

#include "ConfigTestSupport.h"

namespace {

using SettingsTest = ConfigTest;

// Everything goes through one global settings object, which the lambdas of the other tests reach
// without a capture. The config is the real shipped file, so a changed value there has to be
// changed here as well.
TEST_F(SettingsTest, ShippedConfigGivesTheGameItsSettingsAndBindings)
{
    folder.copyFromSource("data/defs/general.config");
    bool loaded = false;
    // The load result leaves the lambda through the captured variable, because printed() hands
    // back the text that was written. The text is compared whole, so a single extra warning about
    // a shipped value fails the test.
    EXPECT_EQ(printed([&] { loaded = settings.load(); }), "3: Loading config\n3: Loaded 1 from 1 config files.\n");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(settings.windows_width, 800);
    EXPECT_EQ(settings.windows_height, 600);
    EXPECT_EQ(settings.maximum_frame_rate, 60.0f);
    EXPECT_EQ(settings.minimum_frame_rate, 30.0f);
    EXPECT_EQ(settings.images_path, "data/images/");
    EXPECT_EQ(settings.default_image_name, "default.png");
    EXPECT_EQ(settings.fonts_path, "/usr/share/fonts/truetype/dejavu/");
    EXPECT_EQ(settings.scripts_path, "");
    EXPECT_EQ(settings.configs_path, "data/defs/");
    EXPECT_EQ(settings.widgets_z, 5.0f);
    EXPECT_EQ(settings.map_tile_size, 64);
    EXPECT_EQ(settings.map_default_tile, 1);
    EXPECT_EQ(settings.day_length, 18);
    EXPECT_EQ(settings.action_interval, 1000);
    EXPECT_EQ(settings.max_spawn, 12);
    EXPECT_EQ(settings.max_edibles, 16);
    EXPECT_EQ(settings.player_dies, 0);
    EXPECT_EQ(settings.sound_on, 1);
    EXPECT_EQ(settings.sounds_path, "data/sounds/");
    // The float literals matter: 0.8 has no exact binary form, so the stored float equals 0.8f but
    // not the double 0.8.
    EXPECT_EQ(settings.master_volume, 0.8f);
    EXPECT_EQ(settings.effects_volume, 0.9f);
    EXPECT_EQ(settings.ambience_volume, 0.45f);
    EXPECT_EQ(settings.ambience.size(), 8u);
    EXPECT_EQ(settings.ambience["Midnight"], "night.wav");

    TextRecord keys;
    // The bindings do not pass through the settings object; they are read straight from the Lua
    // state that the load above has filled. The record is compared whole, so an added or dropped
    // binding fails too.
    EXPECT_TRUE(LuaScript::instance()->get("keys", "game", "bindings", &keys));
    EXPECT_EQ(keys, (TextRecord{{"w", "up"},
                                {"a", "left"},
                                {"s", "down"},
                                {"d", "right"},
                                {"up", "up"},
                                {"left", "left"},
                                {"down", "down"},
                                {"right", "right"},
                                {"space", "attack"},
                                {"e", "eat"},
                                {"tab", "toggleinterface"},
                                {"p", "pause"},
                                {"f1", "help"},
                                {"f5", "reload"},
                                {"f11", "fullscreen"},
                                {"f12", "screenshot"},
                                {"esc", "exit"},
                                {"enter", "newgame"},
                                {"m", "mute"},
                                {"joyaxis00", "left"},
                                {"joyaxis01", "right"},
                                {"joyaxis10", "up"},
                                {"joyaxis11", "down"},
                                {"joy1", "attack"},
                                {"joy2", "eat"},
                                {"joy3", "toggleinterface"}}));
}

TEST_F(SettingsTest, UnsetKeysStayZeroOrEmpty)
{
    // These five keys are given because a missing width or tile size, for one, is replaced by a
    // shipped value with a message instead of staying zero.
    folder.write("data/defs/general.config", "general = { general = { windows_width = 640, windows_height = 480, "
                                             "maximum_frame_rate = 60, minimum_frame_rate = 30, map_tile_size = 64 } }");
    printed([] { EXPECT_TRUE(settings.load()); });
    EXPECT_EQ(settings.windows_width, 640);
    EXPECT_EQ(settings.windows_height, 480);
    EXPECT_EQ(settings.widgets_z, 0.0f);
    for (int value : {settings.map_default_tile, settings.day_length, settings.action_interval,
                      settings.max_spawn, settings.max_edibles, settings.player_dies, settings.sound_on})
        EXPECT_EQ(value, 0);
    for (const std::string& value : {settings.images_path, settings.default_image_name, settings.fonts_path,
                                     settings.scripts_path, settings.configs_path, settings.sounds_path})
        EXPECT_EQ(value, "");
    EXPECT_TRUE(settings.ambience.empty());
    // An empty configs_path does not replace the directory configs are read from; it stays at
    // data/defs/.
    EXPECT_EQ(LuaScript::configsDirectory(), "data/defs/");
}

// A fraction is cut off before the tile size is judged: 32.9 becomes 32, a power of two, and is
// kept. Rounding would give 33, which would be refused in favour of 64. A text that is no number,
// such as "many", counts as 0.
TEST_F(SettingsTest, NumbersAreTruncatedAndNumericTextsAccepted)
{
    folder.write("data/defs/general.config", R"(general = { general = {
        map_tile_size = 32.9, player_dies = "1", max_spawn = "many", configs_path = "elsewhere/" } })");
    printed([] { EXPECT_TRUE(settings.load()); });
    EXPECT_EQ(settings.map_tile_size, 32);
    EXPECT_EQ(settings.player_dies, 1);
    EXPECT_EQ(settings.max_spawn, 0);
    // The settings themselves came from data/defs/; later loads use the setting.
    EXPECT_EQ(LuaScript::configsDirectory(), "elsewhere/");
}

// A bad value never makes the load fail: it is replaced by itself, with one message at level 1,
// and the other fields keep what the config gave.
TEST_F(SettingsTest, ValuesOutsideTheWorkingRangeGiveWayToTheShippedOnes)
{
    const struct {
        const char* given;  // the Lua text of the general config's fields
        // What is printed after the two usual lines of a load; empty for a value that is accepted.
        const char* message;
        // The base config says 1024, so a fallback to 800 can be told from a width left alone. For
        // the other three fields the base equals the shipped value, and the message shows that the
        // fallback was taken.
        int width;
        float maximum;
        // The fallback is the lower of 30 and the maximum in force: 90 against a maximum of 60
        // gives 30, but 25 against 20 gives 20. A minimum equal to the maximum is accepted.
        float minimum;
        // Both conditions must hold: 48 lies within 8 to 1024 but is no power of two, while the
        // upper bound 1024 itself passes.
        int tile;
    } cases[] = {
        {"windows_width = 0/0", "1: Setting windows_width = -nan is outside 64 to 8192; 800 is used.\n", 800, 60, 30, 64},
        {"windows_width = 1/0", "1: Setting windows_width = inf is outside 64 to 8192; 800 is used.\n", 800, 60, 30, 64},
        {"windows_width = {}", "1: Setting windows_width is missing or not a number; 800 is used.\n", 800, 60, 30, 64},
        {"windows_width = \"640\"", "", 640, 60, 30, 64},
        {"maximum_frame_rate = -60", "1: Setting maximum_frame_rate = -60 is outside 1 to 1000; 60 is used.\n", 1024, 60,
         30, 64},
        {"maximum_frame_rate = 4294967296",
         "1: Setting maximum_frame_rate = 4294967296 is outside 1 to 1000; 60 is used.\n", 1024, 60, 30, 64},
        {"maximum_frame_rate = 1e7", "1: Setting maximum_frame_rate = 10000000 is outside 1 to 1000; 60 is used.\n", 1024,
         60, 30, 64},
        {"minimum_frame_rate = 90", "1: Setting minimum_frame_rate = 90 is above maximum_frame_rate 60; 30 is used.\n",
         1024, 60, 30, 64},
        {"maximum_frame_rate = 20, minimum_frame_rate = 25",
         "1: Setting minimum_frame_rate = 25 is above maximum_frame_rate 20; 20 is used.\n", 1024, 20, 20, 64},
        {"minimum_frame_rate = 60", "", 1024, 60, 60, 64},
        {"map_tile_size = 0", "1: Setting map_tile_size = 0 is outside 8 to 1024 or not a power of two; 64 is used.\n",
         1024, 60, 30, 64},
        {"map_tile_size = 48", "1: Setting map_tile_size = 48 is outside 8 to 1024 or not a power of two; 64 is used.\n",
         1024, 60, 30, 64},
        {"map_tile_size = 2^30",
         "1: Setting map_tile_size = 1073741824 is outside 8 to 1024 or not a power of two; 64 is used.\n", 1024, 60,
         30, 64},
        {"map_tile_size = 1024", "", 1024, 60, 30, 1024},
        {"map_tile_size = false", "1: Setting map_tile_size is missing or not a number; 64 is used.\n", 1024, 60, 30, 64},
    };
    // The same settings object is loaded again for each case, so a load must also overwrite what
    // the last one left: the case after the tile size of 1024 expects 64 again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // In a table constructor a later field replaces an earlier one.
        folder.write("data/defs/general.config",
                     std::string("general = { general = { windows_width = 1024, windows_height = 768, "
                                 "maximum_frame_rate = 60, minimum_frame_rate = 30, map_tile_size = 64, ") +
                         c.given + " } }");
        EXPECT_EQ(printed([] { EXPECT_TRUE(settings.load()); }),
                  std::string("3: Loading config\n3: Loaded 1 from 1 config files.\n") + c.message);
        EXPECT_EQ(settings.windows_width, c.width);
        EXPECT_EQ(settings.maximum_frame_rate, c.maximum);
        EXPECT_EQ(settings.minimum_frame_rate, c.minimum);
        EXPECT_EQ(settings.map_tile_size, c.tile);
    }
}

TEST_F(SettingsTest, PathsHoldingANulByteAreLeftEmpty)
{
    // The doubled backslash leaves \0 for Lua to turn into a NUL byte. The part before it names a
    // file that exists, so code that stopped reading at the NUL would take the path for a good
    // one.
    folder.write("data/defs/general.config",
                 "general = { general = { windows_width = 800, windows_height = 600, maximum_frame_rate = 60, "
                 "minimum_frame_rate = 30, map_tile_size = 64, scripts_path = \"data/defs/general.config\\0\", "
                 "images_path = \"data/images/\" } }");
    // One refused path does not fail the load, and images_path beside it is still taken.
    const std::string output = printed([] { EXPECT_TRUE(settings.load()); });
    EXPECT_NE(output.find("1: Setting scripts_path = \"data/defs/general.config\\0\" holds a NUL byte; it is left "
                          "empty.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(settings.scripts_path, "");
    EXPECT_EQ(settings.images_path, "data/images/");
}

TEST_F(SettingsTest, MissingConfigFolderFails)
{
    // Starts as true, so that the false checked below can come from nowhere but load(). No config
    // is written first, which leaves data/defs/ missing.
    bool loaded = true;
    EXPECT_EQ(printed([&] { loaded = settings.load(); }),
              "3: Loading config\n3: \tFAIL\n3: Bad directory.data/defs/\n");
    EXPECT_FALSE(loaded);
}

} // namespace
