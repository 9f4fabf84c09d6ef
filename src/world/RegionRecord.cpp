#include "world/RegionRecord.h"

#include "config/Schema.h"
#include "config/Settings.h"

#include <string>

namespace {

int recordValue(const NumberRecord& record, const char* key, int fallback)
{
    const auto found = record.find(key);
    return found == record.end() ? fallback : limitedInt(schemaField(mapRecordSchema(), key)->number, found->second);
}

} // namespace

bool readRegionRecord(const NumberRecord& record, RegionRecord* out)
{
    if (!record.count("type"))
        return false;
    out->ground = recordValue(record, "type", 0);
    out->gx = recordValue(record, "x", 0);
    out->gy = recordValue(record, "y", 0);
    // The tile config is named by the id's full decimal text, whatever its
    // length.
    out->setsBack = false;
    LuaScript::instance()->get("backing", std::to_string(out->ground), "tiles", &out->setsBack);
    out->back = out->setsBack ? recordValue(record, "backtype", settings.map_default_tile) : 0;
    return true;
}
