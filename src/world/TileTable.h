#pragma once

#include "core/Current.h"
#include "world/TileType.h"

#include <vector>

// The tile types of the game, sorted by id. The first record read is always
// an empty one (id 0, no image), so the id 0 always exists. The table owns
// the texture coordinates the atlas gives its records; map cells hold copies
// that point at them, so the table must outlive every map built from it.
class TileTable {
public:
    TileTable() = default;
    ~TileTable();
    TileTable(const TileTable&) = delete;
    TileTable& operator=(const TileTable&) = delete;

    // Reads every config of type "tiles", sorts the records by id and packs
    // their images into the tile atlas (a window must be open). Refused once
    // the table is loaded.
    bool load();
    // Reads the tile configs again in place of the records there are, with
    // a new atlas; the copies map cells hold must be made again.
    bool reload();

    // A copy of the record with this id; when the table lacks it, a copy of
    // the record with the lowest id, after a console message. Before a load:
    // an empty record with id -1.
    TileType find(int id) const;

    std::vector<TileType> tiles;
    int count = 0;
    bool loaded = false;

private:
    bool read();
    void freeCoordinates();
};

// The tile table of the current game, loaded by its start-up.
inline TileTable& tileTable()
{
    return Current<TileTable>::get();
}
