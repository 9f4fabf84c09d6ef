#pragma once

// Where the tile atlas puts its square cells: a power-of-two texture filled
// row by row from the top-left corner, left to right.
struct AtlasLayout {
    int width = 0;       // texture width in pixels
    int height = 0;      // texture height in pixels
    int tilesPerRow = 0;
    int rows = 0;        // rows holding at least one tile
    int tileSize = 0;

    int cellX(int index) const { return index % tilesPerRow * tileSize; }
    int cellY(int index) const { return index / tilesPerRow * tileSize; }
};

// The layout for count cells of tileSize pixels; both must be above 0.
AtlasLayout layoutAtlas(int tileSize, int count);
