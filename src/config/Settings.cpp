#include "config/Settings.h"

#include "config/LuaScript.h"

Settings settings;

namespace {

template <typename T>
void readGeneral(const char* key, T* out)
{
    LuaScript::instance()->get(key, "general", "general", out);
}

} // namespace

bool Settings::load()
{
    LuaScript* config = LuaScript::instance();
    if (!config->loadAllConfigs("config"))
        return false;

    readGeneral("windows_width", &windows_width);
    readGeneral("windows_height", &windows_height);
    readGeneral("maximum_frame_rate", &maximum_frame_rate);
    readGeneral("minimum_frame_rate", &minimum_frame_rate);
    readGeneral("images_path", &images_path);
    readGeneral("default_image_name", &default_image_name);
    readGeneral("fonts_path", &fonts_path);
    readGeneral("scripts_path", &scripts_path);
    readGeneral("configs_path", &configs_path);
    readGeneral("widgets_z", &widgets_z);
    readGeneral("map_tile_size", &map_tile_size);
    readGeneral("map_default_tile", &map_default_tile);
    readGeneral("day_length", &day_length);
    readGeneral("action_interval", &action_interval);
    readGeneral("max_spawn", &max_spawn);
    readGeneral("max_edibles", &max_edibles);
    readGeneral("player_dies", &player_dies);
    return true;
}
