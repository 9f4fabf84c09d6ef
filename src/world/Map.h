#pragma once

#include "world/MapCell.h"
#include "world/MapView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class TileTable;

// From grid x to grid y to a tile id; positions not listed hold nothing.
using RegionGrid = std::map<int, std::map<int, int>>;

// The isometric map: cells are created around the view as it moves and
// removed when they fall far behind it. The cells' placed tiles form the draw
// list that the graphics core draws as the tile batch.
class Map {
public:
    Map(const TileTable& tiles, const Camera& camera);
    // Takes the draw list back from the graphics core if it is the batch.
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // The region "test", the view geometry and the first cells around the
    // world origin. Needs the tile types loaded.
    bool load();
    void loadRegion(const std::string& name);
    // Once per frame, after the camera: cells for a view that entered another
    // grid cell, culling, and the batch handed over when the cells changed.
    void draw();
    void cull();

    // The cell at the grid position, created if there is none yet.
    MapCell* addCell(int gx, int gy);
    // n cells along one screen row, left to right.
    void addRow(int gx, int gy, int n);
    // rows screen rows downward, each with the half-shifted row after it.
    void addBlock(int gx, int gy, int rows, int n);

    MapCell* findCell(int gx, int gy) const;
    // The cell under a world position, or none where no cell was created.
    MapCell* cellAt(float x, float y) const;
    void gridToScreen(int& x, int& y) const { view.gridToScreen(x, y); }
    void screenToGrid(int& x, int& y) const { view.screenToGrid(x, y); }

    bool dirty = false;
    float lastViewX = 0;
    float lastViewY = 0;
    // Sorted by gx, then gy; each cell in its own allocation, so insertion
    // and removal move only pointers and the draw list stays valid.
    std::vector<std::unique_ptr<MapCell>> cells;
    std::vector<TileQuad*> drawList;
    MapView view;
    RegionGrid groundGrid;
    RegionGrid backGrid; // back tiles of positions whose tile type has "backing"

private:
    size_t lowerBound(int gx, int gy) const;
    bool holds(size_t index, int gx, int gy) const;
    void removeFromDrawList(const TileQuad* tile);

    const TileTable& tileSource;
    const Camera& viewSource;
    int nextSerial = 0;
};

extern Map worldMap;
