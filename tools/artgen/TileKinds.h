#pragma once

#include <vector>

// A tile type of the world data and where its square lies in the art.
struct TileKind {
    int id;
    const char* label; // what the tile shows, for the comments of the world data
    const char* image;
    int slot; // position of the square in its image, counted in tiles from the left
    float passability;
    bool backing; // drawn over a back tile
};

const std::vector<TileKind>& tileKinds();

// The kind with that id, or none.
const TileKind* findTileKind(int id);

// The tile shown where the region lists nothing.
constexpr int defaultTileId = 1;
