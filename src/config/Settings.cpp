/*
 * Fills a Settings record from the config "general" and replaces values that fail their check.
 * load reads the config files through LuaScript, makes sure that config exists and only then calls
 * read, which fetches the keys one by one. The fetching goes through three helpers: readGeneral
 * adds no check, readChecked applies the schema's range, and readName empties a text holding a NUL
 * byte. takeRunningSettings copies some members from another record, and reloadSettingsFiles
 * renews the config state without touching any record.
 */
#include "config/Settings.h"

#include "config/LuaScript.h"
#include "config/ScriptsFolder.h"
#include "config/Schema.h"
#include "core/DataText.h"
#include "core/Debug.h"

#include <algorithm>
#include <string>
#include <vector>

// Until load or read has run, the numbers are 0, map_tile_size among them.
Settings settings;

namespace {

// T decides how the value is asked for, so one key can be read as a number and again as text, as
// readChecked does.
template <typename T>
bool readGeneral(const char* key, T* out)
{
    return LuaScript::instance()->get(key, "general", "general", out);
}

// A value outside the working range is replaced by the shipped one, with a
// message giving the value as the config has it.
template <typename T>
void readChecked(const char* key, T* out)
{
    // The key must have a rule made with a shipped value; for other rules `instead` is just 0.
    const NumberRule& range = settingRule(key);
    const bool read = readGeneral(key, out);
    // A value can lie between the bounds and still fail: a map_tile_size of 96 is no power of two,
    // so 64 is used.
    if (read && withinRange(range, static_cast<double>(*out)))
        return;
    std::string given;
    // Read again as text, because *out already holds the value converted to T and may no longer
    // match what the config says.
    if (read && readGeneral(key, &given))
        debugf(1, "Setting %s = %s is outside %g to %g%s; %g is used.\n", key, given.c_str(), range.low, range.high,
               range.powerOfTwo ? " or not a power of two" : "", range.instead);
    else
        debugf(1, "Setting %s is missing or not a number; %g is used.\n", key, range.instead);
    *out = static_cast<T>(range.instead);
}

// A path or name cut at a NUL byte would name another file: it is refused
// and left empty, as if missing.
void readName(const char* key, std::string* out)
{
    readGeneral(key, out);
    if (!holdsNul(*out))
        return;
    // Built as a std::string, since a %s given the raw text would stop at the NUL byte.
    debug(1, std::string("Setting ") + key + " = \"" + shownText(*out) + "\" holds a NUL byte; it is left empty.\n");
    out->clear();
}

// Where the settings' files are read from: the configs folder is not known yet.
const char* const settingsFolder = "data/defs/";

} // namespace

bool Settings::reloadSettingsFiles()
{
    LuaScript::destroyInstance();
    return LuaScript::instance()->loadAllConfigsFrom(settingsFolder, "config");
}

bool Settings::load()
{
    LuaScript* config = LuaScript::instance();
    // Both early returns come before read, so a failed load leaves the record as it was.
    if (!config->loadAllConfigsFrom(settingsFolder, "config"))
        return false;
    // Without its settings config the game would open a window of fallback
    // values with no key bindings, which nothing could close.
    std::vector<std::string> names;
    config->getSubconfigsList("general", &names);
    // Another config of type "general" is not enough, because readGeneral asks for this name only.
    if (std::find(names.begin(), names.end(), "general") == names.end()) {
        debug(1, "No config \"general\" of type \"general\" was loaded: the game has no settings.\n");
        return false;
    }
    read();
    return true;
}

void Settings::read()
{
    readChecked("windows_width", &windows_width);
    readChecked("windows_height", &windows_height);
    readChecked("maximum_frame_rate", &maximum_frame_rate);
    readChecked("minimum_frame_rate", &minimum_frame_rate);
    // Both rates have passed readChecked by now, so they are finite and within 1 to 1000.
    if (minimum_frame_rate > maximum_frame_rate) {
        const float shipped = static_cast<float>(settingRule("minimum_frame_rate").instead);
        // The shipped 30 may itself be above the maximum: a maximum of 50 gives 30, a maximum of
        // 20 gives 20.
        const float used = std::min(shipped, maximum_frame_rate);
        debugf(1, "Setting minimum_frame_rate = %g is above maximum_frame_rate %g; %g is used.\n",
               static_cast<double>(minimum_frame_rate), static_cast<double>(maximum_frame_rate),
               static_cast<double>(used));
        minimum_frame_rate = used;
    }
    readName("images_path", &images_path);
    readName("default_image_name", &default_image_name);
    readName("fonts_path", &fonts_path);
    readName("scripts_path", &scripts_path);
    readName("configs_path", &configs_path);
    // The empty test comes first because an empty prefix has no slash and would be resolved as the
    // current folder.
    if (!scripts_path.empty() && scriptsFolderAmongConfigs(scripts_path)) {
        debug(1, "Setting scripts_path = \"" + scripts_path + "\" is a config folder or lies inside one; " +
                     defaultScriptsFolder + " is used.\n");
        // Left empty, which stands for defaultScriptsFolder.
        scripts_path.clear();
    }
    // From here on only map_tile_size has a shipped value, so it alone goes through readChecked.
    readGeneral("widgets_z", &widgets_z);
    readChecked("map_tile_size", &map_tile_size);
    readGeneral("map_default_tile", &map_default_tile);
    readGeneral("day_length", &day_length);
    readGeneral("action_interval", &action_interval);
    readGeneral("max_spawn", &max_spawn);
    readGeneral("max_edibles", &max_edibles);
    readGeneral("player_dies", &player_dies);
    readGeneral("live_reload", &live_reload);
    readGeneral("sound_on", &sound_on);
    readName("sounds_path", &sounds_path);
    readGeneral("master_volume", &master_volume);
    readGeneral("effects_volume", &effects_volume);
    readGeneral("ambience_volume", &ambience_volume);
    readGeneral("ambience", &ambience);
}

// Window sizes, the tile size, paths and sound settings are left alone. Nothing is checked again,
// so the other record should have been filled by read; copying both frame rates together keeps the
// minimum from exceeding the maximum.
void Settings::takeRunningSettings(const Settings& fresh)
{
    maximum_frame_rate = fresh.maximum_frame_rate;
    minimum_frame_rate = fresh.minimum_frame_rate;
    widgets_z = fresh.widgets_z;
    map_default_tile = fresh.map_default_tile;
    day_length = fresh.day_length;
    action_interval = fresh.action_interval;
    max_spawn = fresh.max_spawn;
    max_edibles = fresh.max_edibles;
    player_dies = fresh.player_dies;
    live_reload = fresh.live_reload;
}
