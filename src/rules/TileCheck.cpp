/*
 * Checks the tile configs and the records that place tiles on a map. A tile's id comes from its
 * `name` field and not from the key of its config, so the tiles are compared by id to find
 * clashes, mismatched keys and gaps. The set of ids from tileIds is then what records are held
 * against: checkRegion passes it on for the map region, and checkTileRecord does the work for one
 * record, with the wording and schema given by its caller.
 */
#include "rules/CheckData.h"

#include "config/Settings.h"
#include "core/ClampedInt.h"
#include "world/TileType.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The id the tile table gives a tile config: the leading digits of `name`.
int tileId(const ConfigValue& fields)
{
    const ConfigValue* name = fields.find("name");
    // Only a string or a number can hold an id. Anything else gives 0, which callers treat as no
    // id, since usable ids start at 1.
    return name && (name->type == LUA_TSTRING || name->type == LUA_TNUMBER) ? leadingInt(name->text.c_str()) : 0;
}

void checkTileImage(CheckData& data, const std::string& name, const ConfigValue& fields)
{
    const ConfigValue* image = fields.find("image");
    const std::vector<std::string> keys = {"tiles", name, "image"};
    const std::string what = "tile `" + name + "`";
    // Only one of the three outcomes is reported: the image itself is looked at only once its name
    // is present and short enough.
    if (!image || image->text.empty())
        data.report.about(keys, what + " has no `image`; it shows the default image " + settings.default_image_name +
                                    ".");
    else if (image->text.size() > static_cast<size_t>(TileType::imageNameLength))
        data.report.about(keys, "the image name of " + what + " is longer than " +
                                    std::to_string(TileType::imageNameLength) +
                                    " characters; the tile shows the default image.");
    else
        data.checkImage(keys, what, image->text);
}

} // namespace

void checkTiles(CheckData& data)
{
    const auto& tiles = data.configs("tiles");
    // With no tiles at all there is no entry to point to, so the finding names the configs
    // directory, and the remaining checks would have nothing to compare.
    if (tiles.empty()) {
        data.report.at(LuaScript::configsDirectory(), 0, "no tile types (type `tiles`); the map shows nothing.");
        return;
    }
    std::map<int, std::string> byId;
    int highest = 0;
    for (const auto& [name, fields] : tiles) {
        const int id = tileId(fields);
        checkTileImage(data, name, fields);
        // Such a tile stays out of `byId` and `highest`, so it neither clashes with another one
        // nor fills a gap.
        if (id <= 0) {
            data.report.about({"tiles", name, "name"}, "tile `" + name + "` has no id above 0 in `name`; the map "
                                                                         "never shows it.");
            continue;
        }
        // emplace leaves an earlier tile in place and returns its entry, which is how the finding
        // can name both. A tile that clashes is not also checked for a key that differs from its
        // id.
        const auto taken = byId.emplace(id, name);
        if (!taken.second)
            data.report.about({"tiles", name, "name"}, "tile id " + std::to_string(id) + " is given by tiles `" +
                                                           taken.first->second + "` and `" + name +
                                                           "`; the map shows one of them for both.");
        else if (std::to_string(id) != name)
            data.report.about({"tiles", name, "name"},
                              "tile `" + name + "` has the id " + std::to_string(id) +
                                  "; the map looks its passability and backing up under `" + std::to_string(id) +
                                  "`, not under `" + name + "`.");
        highest = std::max(highest, id);
    }
    // One line for each run of missing ids, however long.
    for (int id = 1; id < highest; ++id) {
        if (byId.count(id))
            continue;
        const int first = id;
        while (id + 1 < highest && !byId.count(id + 1))
            ++id;
        const std::string ids = first == id ? "the id " + std::to_string(id)
                                            : "the ids " + std::to_string(first) + " to " + std::to_string(id);
        // The map cannot be empty here: the loop runs only when `highest` is above 1, so some tile
        // was put in. Its last key is `highest`, and the finding points to that tile.
        data.report.about({"tiles", byId.rbegin()->second},
                          "no tile has " + ids + " (tile ids run up to " + std::to_string(highest) +
                              "); map cells of " + (first == id ? "that id" : "those ids") + " show the empty tile.");
    }
}

std::set<int> tileIds(CheckData& data)
{
    std::set<int> ids;
    for (const auto& entry : data.configs("tiles"))
        ids.insert(tileId(entry.second));
    return ids;
}

void checkTileRecord(CheckData& data, const TileRecordCheck& check, const std::set<int>& ids)
{
    const ConfigValue& record = check.record;
    const std::vector<std::string>& keys = check.keys;
    // A field gets at most one finding: unknown, else not a number, else out of range. The order
    // matters, because the range comes from the schema entry and makes sense only for a number.
    for (const auto& [field, value] : record.entries) {
        const SchemaField* known = schemaField(check.schema, field);
        if (!known)
            data.report.about(keys, "`" + field + "`: unknown field of a " + check.recordWord +
                                        suggestion(field, fieldNames(check.schema), "the game ignores it."));
        else if (!value.numeric)
            data.report.about(keys, "`" + field + "` of " + check.what + " is " + value.described() +
                                        ", not a number; the game reads 0.");
        else if (const std::string outside = rangeFinding(field, check.what, known->number, value); !outside.empty())
            data.report.about(keys, outside);
    }
    const ConfigValue* typeValue = record.find("type");
    if (!typeValue)
        data.report.about(keys, check.what + " has no `type`; " + check.withoutType);
    else if (typeValue->numeric && !ids.count(typeValue->asInt()))
        data.report.about(keys, check.what + " names the tile id " + std::to_string(typeValue->asInt()) +
                                    ", which no tile has; " + check.unknownTile);
    const ConfigValue* backValue = record.find("backtype");
    // `backtype` may be left out, so unlike `type` its absence is no finding.
    if (backValue && backValue->numeric && !ids.count(backValue->asInt()))
        data.report.about(keys, check.what + " names the back tile id " + std::to_string(backValue->asInt()) +
                                    ", which no tile has; " + check.unknownBack);
}

void checkRegion(CheckData& data)
{
    const ConfigValue* region = data.config("mapregion", "test");
    const ConfigValue* records = region ? region->find("tiles") : nullptr;
    // A `tiles` that is no table cannot be walked as a list and is treated like a missing one.
    if (!records || records->type != LUA_TTABLE) {
        data.report.at(LuaScript::configsDirectory(), 0,
                       "no map region `test` with a list `tiles`; every cell shows `map_default_tile`.");
        return;
    }
    const std::set<int> ids = tileIds(data);
    // The records in list order; the entries are sorted by their key's text.
    for (size_t position = 1; position <= records->entries.size(); ++position) {
        const std::string index = std::to_string(position);
        const ConfigValue* record = records->find(index);
        if (!record)
            continue;
        checkTileRecord(data,
                        {*record, {"mapregion", "test", "tiles", index}, "record " + index + " of map region `test`",
                         "map record", mapRecordSchema(), "the game skips it.",
                         "the cell shows the empty tile.", "the back shows the empty tile."},
                        ids);
    }
}
