/*
 * Reports terrain and biome settings that the map generator would ignore or replace. The biomes
 * that terrain `world` lists are collected first, together with the known tile ids; then the biome
 * configs are gone through, and only listed ones have their tile records checked. The checks of a
 * single record are shared with the map region and stand in checkTileRecord. Findings go to the
 * report in `data`, and nothing is changed in the configs.
 */
#include "rules/CheckData.h"

#include <cmath>

namespace {

// The generator takes a patch size below one cell as one.
void checkPatchSize(CheckData& data, const ConfigValue& terrain, const char* field)
{
    const ConfigValue* value = terrain.find(field);
    double size = 0;
    // The condition is negated as a whole so that NaN, which fails every comparison, is caught
    // too. A missing value, or one that asNumber turns down, gives no finding here.
    if (value && value->asNumber(&size) && !(size >= 1 && std::isfinite(size)))
        data.report.about({"terrain", "world", field}, "`" + std::string(field) + "` of terrain `world` is " +
                                                           value->described() + ", below 1; the generator takes 1.");
}

// The biomes terrain `world` lists that have a config.
std::set<std::string> listedBiomes(CheckData& data)
{
    std::set<std::string> listed;
    const ConfigValue* terrain = data.config("terrain", "world");
    if (!terrain)
        return listed;
    checkPatchSize(data, *terrain, "cluster");
    checkPatchSize(data, *terrain, "detail");
    const ConfigValue* biomes = terrain->find("biomes");
    if (!biomes)
        return listed;
    // Entries are looked up by position rather than iterated, since their keys sort as text, where
    // "10" comes before "2". A position without an entry is passed over.
    for (size_t position = 1; position <= biomes->entries.size(); ++position) {
        const std::string index = std::to_string(position);
        const ConfigValue* entry = biomes->find(index);
        if (!entry)
            continue;
        if (data.config("biome", entry->text))
            listed.insert(entry->text);
        else
            data.report.about({"terrain", "world", "biomes", index},
                              "`biomes` of terrain `world` names " + entry->described() +
                                  ", which is no biome config; the generator leaves it out.");
    }
    return listed;
}

// Whether the generator can use the record: a tile it has, with a weight
// above 0 or none (which counts as 1).
bool usable(const ConfigValue& record, const std::set<int>& ids)
{
    // The test for an id above 0 is needed besides the lookup, because tileIds also puts in 0 for
    // a tile without an id. With tile 3 known, `type` 3 alone is usable, and `type` 3 with
    // `weight` 0 is not.
    const ConfigValue* type = record.find("type");
    const ConfigValue* weight = record.find("weight");
    return type && type->numeric && type->asInt() > 0 && ids.count(type->asInt()) &&
           (!weight || !weight->numeric || weight->number > 0);
}

} // namespace

void checkTerrain(CheckData& data)
{
    const std::set<std::string> listed = listedBiomes(data);
    const std::set<int> ids = tileIds(data);
    for (const auto& [name, fields] : data.configs("biome")) {
        const std::string what = "biome `" + name + "`";
        if (!listed.count(name)) {
            data.report.about({"biome", name},
                              what + " is never read; the game reads only the biomes that terrain `world` lists.");
            // An unlisted biome gets this one finding; its records have no effect, so they are not
            // checked.
            continue;
        }
        const ConfigValue* records = fields.find("tiles");
        bool anyUsable = false;
        // Without `tiles` the loop does not run and anyUsable stays false, so the biome still gets
        // the finding below.
        for (size_t position = 1; records && position <= records->entries.size(); ++position) {
            const std::string index = std::to_string(position);
            const ConfigValue* record = records->find(index);
            if (!record)
                continue;
            // The last three texts end the findings for a missing `type`, an unknown tile id and
            // an unknown back tile id, in that order.
            checkTileRecord(data,
                            {*record, {"biome", name, "tiles", index}, "record " + index + " of " + what,
                             "biome record", biomeRecordSchema(), "the generator leaves it out.",
                             "the generator leaves the record out.",
                             "under a tile with `backing` the generator leaves the record out."},
                            ids);
            // A record can have findings and still be usable, for example with a misspelt extra
            // field, so this is judged apart from the checks above.
            anyUsable = anyUsable || usable(*record, ids);
        }
        if (!anyUsable)
            data.report.about({"biome", name, "tiles"},
                              what + " has no tile the generator can use; it leaves the biome out.");
    }
}
