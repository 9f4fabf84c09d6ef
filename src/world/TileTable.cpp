/*
 * Turns the tile configs into a table sorted by id and looks tile types up in it. Both load() and
 * reload() go through read(), which fetches the configs as text records, makes a TileType of each,
 * sorts them and hands their squares to the atlas; one shared image and each tile's texture
 * coordinates come back. Those coordinates are freed before a new set is built and when the table
 * ends, so copies from find() must not be used beyond that. The binary search in find() depends on
 * the sort.
 */
#include "world/TileTable.h"

#include "core/ClampedInt.h"
#include "core/DataText.h"
#include "core/Debug.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "config/LuaScript.h"
#include "config/Schema.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>


namespace {

const std::string* field(const TextRecord& record, const char* key)
{
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &found->second;
}

// An offset of the tile's square as its text gives it, within its range.
float offset(const TextRecord& record, const char* key)
{
    const std::string* text = field(record, key);
    return text ? static_cast<float>(limitedNumber(*readLimit("tiles", key), std::atof(text->c_str()))) : 0.0f;
}

// The record of one tile config, as it lies in the table before the atlas.
TileType readTile(const TextRecord& record)
{
    TileType tile;
    // A record without a name keeps id 0, the same id as the empty first record.
    if (const std::string* name = field(record, "name"))
        tile.id = leadingInt(name->c_str());
    tile.x = offset(record, "offsetx");
    tile.y = offset(record, "offsety");
    tile.width = static_cast<float>(settings.map_tile_size);
    tile.height = static_cast<float>(settings.map_tile_size);
    if (const std::string* image = field(record, "image")) {
        // A cut name could name some other file; an empty one makes the
        // atlas show the default image, which is plainly a stand-in.
        if (image->size() > static_cast<size_t>(TileType::imageNameLength))
            debugf(3, "Tile %d: image name \"%s\" is longer than %d characters and is not used.\n", tile.id,
                   image->c_str(), TileType::imageNameLength);
        else if (holdsNul(*image))
            debugf(3, "Tile %d: image name \"%s\" holds a NUL byte and is not used.\n", tile.id,
                   shownText(*image).c_str());
        else
            std::memcpy(tile.imageName, image->c_str(), image->size() + 1);
    }
    return tile;
}

} // namespace

TileTable::~TileTable()
{
    freeCoordinates();
}

void TileTable::freeCoordinates()
{
    for (TileType& tile : tiles) {
        delete tile.texCoords;
        tile.texCoords = nullptr;
    }
}

bool TileTable::load()
{
    if (loaded) {
        debug(5, "Tiles already loaded.");
        return false;
    }
    return read();
}

bool TileTable::reload()
{
    return read();
}

bool TileTable::read()
{
    // The list reader appends, so the empty record stays first.
    std::vector<TextRecord> records(1);
    if (!LuaScript::instance()->getSubconfigs("tiles", &records)) {
        debug(1, "Tiles configs opening error or no tiles found.\n");
        return false;
    }
    // The empty record is counted too: three tile configs give 4.
    count = static_cast<int>(records.size());
    debugf(5, "Tiles found: %d\n", count);

    // Done only once the configs are read, so a failed reload keeps the old records usable, and
    // before clear(), which would drop the pointers still to be deleted.
    freeCoordinates();
    tiles.clear();
    tiles.reserve(records.size());
    for (const TextRecord& record : records)
        tiles.push_back(readTile(record));
    std::sort(tiles.begin(), tiles.end(), [](const TileType& a, const TileType& b) { return a.id < b.id; });

    // Built after the sort, because squares[i] and tiles[i] are matched by index alone when the
    // coordinates are copied back.
    std::vector<AtlasSquare> squares(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i)
        squares[i] = {tiles[i].imageName, tiles[i].x, tiles[i].y, nullptr};
    Image* atlas = Graphics::instance().buildAtlas(settings.map_tile_size, squares);
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].image = atlas;
        tiles[i].texCoords = squares[i].texCoords;
    }
    loaded = true;
    return true;
}

TileType TileTable::find(int id) const
{
    if (!loaded || tiles.empty()) {
        debug(3, "Tiles not loaded.\n");
        TileType none;
        none.id = -1;
        return none;
    }
    if (id >= tiles.front().id && id <= tiles.back().id) {
        size_t low = 0;
        size_t high = tiles.size();
        // Ends at the first record whose id is not below the one sought. With ids 0, 1, 5 and id
        // 3, low goes from 0 to 2 and stops at the 5, so nothing matches. The range check above
        // keeps low from ending at tiles.size().
        while (low < high) {
            const size_t mid = low + (high - low) / 2;
            if (tiles[mid].id < id)
                low = mid + 1;
            else
                high = mid;
        }
        if (tiles[low].id == id)
            return tiles[low];
    }
    debugf(3, "Tile with id %d not found.\n", id);
    return tiles.front();
}
