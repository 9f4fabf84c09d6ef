/*
 * Checks the configs of creatures, plants and corpses: the image, the frame grid cut from it and,
 * for creatures alone, the walking animation. checkUnits first settles where a unit's fields come
 * from, since its `name` may send it to another config, and checks the sheet only where the config
 * describes itself. Both the sheet and the animation checks read the grid through frameGrid, so
 * they judge the same numbers. Findings are given as what the player would see, such as a plain
 * square or frame 0.
 */
#include "rules/CheckData.h"

#include "units/AnimationRecord.h"
#include "units/DynamicUnit.h"

namespace {

// A number of the frame grid as the game reads it, within its range.
int integer(const ConfigValue& fields, const char* key)
{
    const ConfigValue* value = fields.find(key);
    // The key must be a field of the `entity` schema, because the result of schemaField is used
    // without a test. Plants and corpses are read with these same ranges.
    return value ? value->asInt(schemaField("entity", key)->number) : 0;
}

// The frame grid as the game reads it.
AnimationRecord frameGrid(const ConfigValue& fields)
{
    AnimationRecord record;
    record.width = integer(fields, "width");
    record.height = integer(fields, "height");
    record.imagecols = integer(fields, "imagecols");
    record.imagerows = integer(fields, "imagerows");
    return record;
}

// A frame number as the game reads it: 0 where it is no number.
double frameNumber(const ConfigValue& value)
{
    double number = 0;
    value.asNumber(&number);
    return number;
}

void checkAnimation(CheckData& data, const std::string& name, const ConfigValue& fields)
{
    const ConfigValue* animation = fields.find("animation");
    // Without a table there are no directions to look up, so one finding for the whole creature
    // replaces one for each direction.
    if (!animation || animation->type != LUA_TTABLE) {
        data.report.about({"entity", name}, "creature `" + name +
                                                "` has no `animation`; it shows frame 0 whichever way it walks.");
        return;
    }
    const AnimationRecord grid = frameGrid(fields);
    for (const char* direction : DynamicUnit::directionNames) {
        const std::string what = "`animation` of creature `" + name + "` gives `" + direction + "` ";
        const ConfigValue* frames = animation->find(direction);
        // A direction is a list of two: the first frame under "1" and the number of frames under
        // "2". Extra entries are not looked at.
        const ConfigValue* first = frames ? frames->find("1") : nullptr;
        const ConfigValue* count = frames ? frames->find("2") : nullptr;
        if (!first || !count) {
            data.report.about({"entity", name, "animation"},
                              what + "no first frame and count; walking that way shows frame 0.");
        } else if (!directionFramesFit(frameNumber(*first), frameNumber(*count), grid)) {
            // The finding can point to the direction itself, which exists here; in the case above
            // it may be missing, so that one points to `animation`.
            data.report.about({"entity", name, "animation", direction},
                              what + directionFramesText(frameNumber(*first), frameNumber(*count)) +
                                  ", which do not fit its " + std::to_string(grid.imagecols) + " x " +
                                  std::to_string(grid.imagerows) + " frames; walking that way shows frame 0.");
        }
    }
}

void checkSheet(CheckData& data, const std::string& kind, const std::string& name, const ConfigValue& fields)
{
    const std::string what = "unit `" + name + "`";
    const ConfigValue* image = fields.find("image");
    if (!image || image->text.empty()) {
        data.report.about({kind, name}, what + " has no `image`; it is drawn as a plain square.");
        return;
    }
    // checkImage does two jobs: it makes its own check of the image and hands back the size that
    // the grid is measured against.
    const ImageSize size = data.checkImage({kind, name, "image"}, what, image->text);
    const AnimationRecord record = frameGrid(fields);
    // The grid is checked as a whole, so one finding covers a bad width, height, column or row
    // count. It is filed under `imagecols` whichever of them is at fault.
    if (!frameGridFits(record, size.width, size.height))
        data.report.about({kind, name, "imagecols"},
                          std::to_string(record.imagecols) + " x " + std::to_string(record.imagerows) + " frames of " +
                              std::to_string(record.width) + "x" + std::to_string(record.height) + " pixels of " +
                              what + " do not fit its " + std::to_string(size.width) + "x" +
                              std::to_string(size.height) + " image (or are more than " +
                              std::to_string(maximumFrames) + "); the unit has no frames.");
}

} // namespace

void checkUnits(CheckData& data)
{
    for (const char* kind : {"entity", "plant", "corpse"}) {
        const auto& configs = data.configs(kind);
        if (configs.empty())
            data.report.at(LuaScript::configsDirectory(), 0,
                           std::string("no unit configs of type `") + kind + "`; no such unit is ever made.");
        for (const auto& [name, fields] : configs) {
            const ConfigValue* own = fields.find("name");
            // `name` decides which config a unit is read from, so without it the other fields are
            // not worth checking.
            if (!own || own->text.empty()) {
                data.report.about({kind, name}, "unit `" + name + "` has no `name`; it reads every further field "
                                                                  "as 0 or empty.");
                continue;
            }
            // A config may send its units to another one, which holds the rest.
            if (own->text != name) {
                if (!data.config(kind, own->text))
                    data.report.about({kind, name, "name"}, "unit `" + name + "` is sent by `name` to `" + own->text +
                                                                "`, which is no " + kind +
                                                                " config; it reads every further field as 0 or empty.");
                continue;
            }
            checkSheet(data, kind, name, fields);
            // `kind` is a plain pointer, so it is made a string first; comparing it directly would
            // compare addresses and not text.
            if (std::string(kind) == "entity")
                checkAnimation(data, name, fields);
        }
    }
}
