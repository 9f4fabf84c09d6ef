/*
 * Checks the general settings and reports each one the game would replace or could not use. The
 * five ranged settings are read from the config itself, so that a finding can quote what was
 * written there. The frame rate order and the default image are then judged by the values held in
 * `settings`, which must have been loaded before.
 */
#include "check/CheckData.h"

#include "config/SettingRange.h"
#include "config/Settings.h"

void checkSettings(CheckData& data)
{
    const ConfigValue* general = data.config("general", "general");
    if (!general) {
        data.report.at(LuaScript::configsDirectory(), 0,
                       "no general settings config `general`; the game runs with every setting 0 or empty.");
        return;
    }
    for (const SettingRange& range : {settingRanges::windowsWidth, settingRanges::windowsHeight,
                                      settingRanges::maximumFrameRate, settingRanges::minimumFrameRate,
                                      settingRanges::mapTileSize}) {
        const ConfigValue* value = general->find(range.key);
        double number = 0;
        // A missing field and one that gives no number both leave `read` false and `number` 0;
        // `withinRange` is told which zeros were really read.
        const bool read = value && value->asNumber(&number);
        if (!withinRange(range, read, number))
            data.report.about({"general", "general", range.key},
                              "`" + std::string(range.key) + "` is " + (value ? value->described() : "missing") +
                                  ", outside what the game works with; it uses " +
                                  std::to_string(static_cast<int>(range.shipped)) + ".");
    }
    // After the ranges, as the game checks it.
    if (settings.minimum_frame_rate > settings.maximum_frame_rate)
        data.report.about({"general", "general", "minimum_frame_rate"},
                          "`minimum_frame_rate` is above `maximum_frame_rate`; the game uses the lower of 30 and "
                          "`maximum_frame_rate`.");
    // Tried through the same `image` call whether the name was given or is empty.
    if (!data.image(settings.default_image_name).loaded)
        data.report.about({"general", "general", "default_image_name"},
                          "the default image " + settings.images_path + settings.default_image_name +
                              " cannot be loaded or is not powers of two; pictures that fail show nothing.");
}
