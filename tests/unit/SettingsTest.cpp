// The general settings, read from the config "general" of type "general".

#include "ConfigTestSupport.h"

namespace {

using SettingsTest = ConfigTest;

TEST_F(SettingsTest, ShippedConfigGivesTheGameItsSettingsAndBindings)
{
    folder.copyFromSource("data/defs/general.config");
    bool loaded = false;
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
    EXPECT_EQ(settings.day_length, 6);
    EXPECT_EQ(settings.action_interval, 1000);
    EXPECT_EQ(settings.max_spawn, 8);
    EXPECT_EQ(settings.max_edibles, 12);
    EXPECT_EQ(settings.player_dies, 0);

    TextRecord keys;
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
                                {"f12", "screenshot"},
                                {"esc", "exit"}}));
}

TEST_F(SettingsTest, UnsetKeysStayZeroOrEmpty)
{
    folder.write("data/defs/general.config", "general = { general = { windows_width = 640, windows_height = 480 } }");
    printed([] { EXPECT_TRUE(settings.load()); });
    EXPECT_EQ(settings.windows_width, 640);
    EXPECT_EQ(settings.windows_height, 480);
    for (float value : {settings.maximum_frame_rate, settings.minimum_frame_rate, settings.widgets_z})
        EXPECT_EQ(value, 0.0f);
    for (int value : {settings.map_tile_size, settings.map_default_tile, settings.day_length, settings.action_interval,
                      settings.max_spawn, settings.max_edibles, settings.player_dies})
        EXPECT_EQ(value, 0);
    for (const std::string& value : {settings.images_path, settings.default_image_name, settings.fonts_path,
                                     settings.scripts_path, settings.configs_path})
        EXPECT_EQ(value, "");
    EXPECT_EQ(LuaScript::configsDirectory(), "data/defs/");
}

TEST_F(SettingsTest, NumbersAreTruncatedAndNumericTextsAccepted)
{
    folder.write("data/defs/general.config", R"(general = { general = {
        map_tile_size = 31.9, player_dies = "1", max_spawn = "many", configs_path = "elsewhere/" } })");
    printed([] { EXPECT_TRUE(settings.load()); });
    EXPECT_EQ(settings.map_tile_size, 31);
    EXPECT_EQ(settings.player_dies, 1);
    EXPECT_EQ(settings.max_spawn, 0);
    // The settings themselves came from data/defs/; later loads use the setting.
    EXPECT_EQ(LuaScript::configsDirectory(), "elsewhere/");
}

TEST_F(SettingsTest, MissingConfigFolderFails)
{
    bool loaded = true;
    EXPECT_EQ(printed([&] { loaded = settings.load(); }),
              "3: Loading config\n3: \tFAIL\n3: Bad directory.data/defs/\n");
    EXPECT_FALSE(loaded);
}

} // namespace
