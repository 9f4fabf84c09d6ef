/*
 * Turns one raw map record into the grid position, ground tile and optional back tile that
 * Map::loadRegion stores.
 */
#include "world/RegionRecord.h"

#include "config/Schema.h"
#include "world/TileRecord.h"

bool readRegionRecord(const NumberRecord& record, RegionRecord* out)
{
    if (!record.count("type"))
        return false;
    const SchemaType& schema = mapRecordSchema();
    out->ground = recordValue(schema, record, "type", 0);
    out->gx = recordValue(schema, record, "x", 0);
    out->gy = recordValue(schema, record, "y", 0);
    const std::optional<int> back = recordBackTile(schema, record, out->ground);
    // Keeping presence apart from the value lets loadRegion leave an earlier back tile alone.
    out->setsBack = back.has_value();
    out->back = back.value_or(0);
    return true;
}
