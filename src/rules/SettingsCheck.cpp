/*
 * Checks the `general` config against the ranges of the settings and against what the game can use
 * as scripts folder and default image. The lambda `checked` reports a bad number and returns the
 * one the game goes on with, so the comparison of the two frame rates works on replaced values.
 * The image test reads the loaded settings, not the config, and needs them in place beforehand.
 */
#include "rules/CheckData.h"

#include "config/ScriptsFolder.h"
#include "config/Schema.h"
#include "config/Settings.h"
#include "core/DataText.h"

void checkSettings(CheckData& data)
{
    // The settings have loaded, so their config exists.
    const ConfigValue* general = data.config("general", "general");
    if (!general)
        return;
    // The value the game goes on with: the config's, or the shipped one in
    // its place when it is outside the range.
    const auto checked = [&data, general](const char* key) {
        const NumberRule& range = settingRule(key);
        const ConfigValue* value = general->find(key);
        double number = 0;
        const bool read = value && value->asNumber(&number);
        // A missing key, a value that is no number and one outside the range end in the same
        // finding and fallback; a text such as "800" counts as the number.
        if (read && withinRange(range, number))
            return number;
        data.report.about({"general", "general", key},
                          "`" + std::string(key) + "` is " + (value ? value->described() : "missing") +
                              ", outside what the game works with; it uses " +
                              std::to_string(static_cast<int>(range.instead)) + ".");
        return range.instead;
    };
    checked("windows_width");
    checked("windows_height");
    const double maximumFrameRate = checked("maximum_frame_rate");
    // A minimum of 60 over a maximum of 30 is reported below even when both lie within their own
    // ranges.
    const double minimumFrameRate = checked("minimum_frame_rate");
    checked("map_tile_size");
    // After the ranges, as the game checks it; the game's own settings
    // already hold the lowered minimum.
    if (minimumFrameRate > maximumFrameRate)
        data.report.about({"general", "general", "minimum_frame_rate"},
                          "`minimum_frame_rate` is above `maximum_frame_rate`; the game uses the lower of " +
                              std::to_string(static_cast<int>(settingRule("minimum_frame_rate").instead)) +
                              " and `maximum_frame_rate`.");
    // A value of another type, an empty text or one holding a NUL character gets no finding from
    // this test.
    const ConfigValue* scripts = general->find("scripts_path");
    if (scripts && (scripts->type == LUA_TSTRING || scripts->type == LUA_TNUMBER) && !scripts->text.empty() &&
        !holdsNul(scripts->text) && scriptsFolderAmongConfigs(scripts->text))
        data.report.about({"general", "general", "scripts_path"},
                          "`scripts_path` is a config folder or lies inside one, where files are data; the game "
                          "runs its start-up script from " +
                              std::string(defaultScriptsFolder) + ".");
    if (!data.image(settings.default_image_name).loaded)
        data.report.about({"general", "general", "default_image_name"},
                          "the default image " + settings.images_path + settings.default_image_name +
                              " cannot be loaded or is not powers of two; pictures that fail show nothing.");
}
