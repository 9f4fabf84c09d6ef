/*
 * Keeps the tile types in one table, built on the first call, and looks them up by id with a
 * linear search.
 */
#include "TileKinds.h"

const std::vector<TileKind>& tileKinds()
{
    static const std::vector<TileKind> kinds = {
        {1, "grass", "terrain.png", 0, 1.0f, false},
        {2, "flowers and tufts", "flowers.png", 0, 1.0f, true},
        {3, "dirt path", "terrain.png", 1, 1.0f, false},
        {4, "sand", "terrain.png", 2, 0.8f, false},
        {5, "shallow water", "terrain.png", 3, 0.4f, false},
        {6, "deep water", "deepwater.png", 0, 0.0f, false},
        {7, "rock", "rock.png", 0, 0.0f, true},
        {8, "dark grass", "darkgrass.png", 0, 1.0f, false},
    };
    return kinds;
}

const TileKind* findTileKind(int id)
{
    // The result points into the static table, so it stays valid after the call and the caller
    // must not free it.
    for (const TileKind& kind : tileKinds())
        if (kind.id == id)
            return &kind;
    return nullptr;
}
