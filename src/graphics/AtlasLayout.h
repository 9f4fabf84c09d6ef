#pragma once

// Where the tile atlas puts its square cells: a power-of-two texture filled
// row by row from the top-left corner, left to right.
struct AtlasLayout {
    int width = 0;       // texture width in pixels
    int height = 0;      // texture height in pixels
    int tilesPerRow = 0;
    int rows = 0;        // rows holding at least one tile
    int tileSize = 0;

    // The largest texture side the atlas makes.
    static constexpr int maximumSide = 16384;

    int cellX(int index) const { return index % tilesPerRow * tileSize; }
    int cellY(int index) const { return index / tilesPerRow * tileSize; }
};

// The layout for count cells of tileSize pixels, or an empty one (all 0)
// when either is not above 0 or a side would exceed maximumSide.
AtlasLayout layoutAtlas(int tileSize, int count);
