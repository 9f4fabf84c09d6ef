#pragma once

#include "rules/ConfigValue.h"
#include "rules/Report.h"
#include "config/Schema.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// The configs the checker reads, fetched once from the config library with
// their Lua types, and the report the checks add to.
struct ImageSize {
    int width = 0;
    int height = 0;
    bool loaded = false; // loaded, with sides that are powers of two
};

class CheckData {
public:
    explicit CheckData(Report& report) : report(report) {}

    std::vector<std::string> types() const;
    // Names and field tables of a type, in load order.
    const std::vector<std::pair<std::string, ConfigValue>>& configs(const std::string& type);
    const ConfigValue* config(const std::string& type, const std::string& name);

    // The size of an image file under images_path, loaded once.
    ImageSize image(const std::string& name);
    // Checks an image a config names: a file that cannot be loaded or has a
    // side that is not a power of two is reported, naming the config. Gives
    // the size of the picture the game shows instead: the default image's.
    ImageSize checkImage(const std::vector<std::string>& keys, const std::string& what, const std::string& name);

    Report& report;

private:
    std::map<std::string, ImageSize> images;
    std::map<std::string, std::vector<std::pair<std::string, ConfigValue>>> byType;
    // The same configs by name, for types with many of them.
    std::map<std::string, std::unordered_map<std::string, const ConfigValue*>> byName;
};

// The finding about a number that lies outside the range of its field, as
// "`speed` of creature `wolf` is the number inf, outside -100000 to 100000;
// the game uses 100000."; empty when there is none to make.
std::string rangeFinding(const std::string& key, const std::string& what, const NumberRule& rule,
                         const ConfigValue& value);

// One record that places a tile (of the map region, of a biome): where it
// is, how findings name it, the fields it may hold, and what the game does
// without a `type`, with a tile id or a back tile id that no tile has.
struct TileRecordCheck {
    const ConfigValue& record;
    std::vector<std::string> keys;
    std::string what;
    std::string recordWord;
    const SchemaType& schema;
    std::string withoutType;
    std::string unknownTile;
    std::string unknownBack;
};

// The ids of the tile configs, as the tile table reads them.
std::set<int> tileIds(CheckData& data);
void checkTileRecord(CheckData& data, const TileRecordCheck& check, const std::set<int>& ids);

// The checks, one per part of the data; each adds what it finds.
void checkFields(CheckData& data);
void checkSettings(CheckData& data);
void checkBindings(CheckData& data);
void checkTiles(CheckData& data);
void checkRegion(CheckData& data);
void checkTerrain(CheckData& data);
void checkRegionCells(CheckData& data);
void checkUnits(CheckData& data);
void checkWidgets(CheckData& data);
void checkSounds(CheckData& data);
