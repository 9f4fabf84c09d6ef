#pragma once

// A position or a step on the map grid.
struct GridPosition {
    int x = 0;
    int y = 0;
};

// The geometry of the window on the isometric grid, and the projection
// between grid positions and world pixels. A cell is a diamond one tile wide
// and half a tile high; 2^shift is half a tile.
struct MapView {
    // Computes every field from map_tile_size and the window size.
    void setUp();

    // Positions and results of the conversions stay within +-limit, so that
    // the map can add a window's worth of cells to them without overflow.
    static constexpr double limit = 1 << 30;

    // Grid position to the world position of its anchor, in place.
    void gridToScreen(int& x, int& y) const;
    // World position to the grid position that holds it, in place.
    void screenToGrid(int& x, int& y) const;
    // The same for a world position in floats, truncated toward zero first;
    // NaN counts as 0.
    GridPosition worldToGrid(float x, float y) const;

    int across = 0; // cells along a screen row
    int down = 0;   // screen rows
    int shift = 0;
    GridPosition centre;
    GridPosition origin;
    GridPosition rowStep; // one cell to the right along a screen row
    GridPosition colStep; // half a row upward
};
