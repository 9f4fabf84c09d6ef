#include "world/TileRecord.h"

#include "config/Settings.h"

#include <string>

int recordValue(const SchemaType& schema, const NumberRecord& record, const char* key, int fallback)
{
    const auto found = record.find(key);
    return found == record.end() ? fallback : limitedInt(schemaField(schema, key)->number, found->second);
}

std::optional<int> recordBackTile(const SchemaType& schema, const NumberRecord& record, int tileId)
{
    // The tile config is named by the id's full decimal text, whatever its
    // length.
    bool backing = false;
    LuaScript::instance()->get("backing", std::to_string(tileId), "tiles", &backing);
    if (!backing)
        return std::nullopt;
    return recordValue(schema, record, "backtype", settings.map_default_tile);
}
