#pragma once

#include "core/Current.h"
#include "world/MapCell.h"
#include "world/MapView.h"
#include "world/Terrain.h"
#include "world/UnitPlacements.h"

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
    // The region, the terrain and the tiles of every cell there is read
    // again, after the tile table was reloaded: the cells stay where they
    // are with their new look and passability, and ask for no units.
    void reload();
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
    void gridToScreen(int& x, int& y) const { geometry.gridToScreen(x, y); }
    void screenToGrid(int& x, int& y) const { geometry.screenToGrid(x, y); }

    // The view geometry from the window size and tile size; load sets it up.
    void setUpView() { geometry.setUp(); }
    const MapView& view() const { return geometry; }

    const std::vector<std::unique_ptr<MapCell>>& cells() const { return cellList; }
    const std::vector<TileQuad*>& drawList() const { return drawTiles; }
    // Cells came or went since the draw list was last handed over.
    bool isDirty() const { return dirty; }
    const RegionGrid& groundGrid() const { return groundTiles; }
    const RegionGrid& backGrid() const { return backTiles; }
    // The units that generated cells asked for since the last call.
    std::vector<UnitPlacement> takePlacements() { return placements.take(); }

private:
    // Tests set up states that the map reaches only through long runs.
    friend struct MapTestPeer;

    // The region "test" and the terrain "world".
    void readGround();
    // Gives the cell at its grid position its tiles and passability; the
    // unit type its generated ground asks for, 0 for none.
    int fillCell(MapCell& cell) const;
    size_t lowerBound(int gx, int gy) const;
    bool holds(size_t index, int gx, int gy) const;
    void removeFromDrawList(const TileQuad* tile);

    const TileTable& tileSource;
    const Camera& viewSource;
    int nextSerial = 0;

    bool dirty = false;
    // The view corner's world position at load. Until draw adds its first
    // block it compares the corner's grid position with this one, which
    // rarely matches, so the first frame usually adds a block.
    float loadViewX = 0;
    float loadViewY = 0;
    // The view corner's grid position when draw last added a block.
    bool blockAdded = false;
    int lastBlockX = 0;
    int lastBlockY = 0;
    // Sorted by gx, then gy; each cell in its own allocation, so insertion
    // and removal move only pointers and the draw list stays valid.
    std::vector<std::unique_ptr<MapCell>> cellList;
    std::vector<TileQuad*> drawTiles; // the draw list
    MapView geometry;
    RegionGrid groundTiles;
    RegionGrid backTiles; // back tiles of positions whose tile type has "backing"

    // The grid rectangle the region's records span: the terrain generates
    // only outside it, so the hand-made ground stays whole.
    struct GridBox {
        bool empty = true;
        int left = 0, right = 0, bottom = 0, top = 0;
        void include(int gx, int gy);
        bool contains(int gx, int gy) const { return !empty && gx >= left && gx <= right && gy >= bottom && gy <= top; }
    };
    GridBox handMade;
    Terrain terrain;
    UnitPlacements placements;
};

// The map of the current game, over its tile table and camera().
inline Map& worldMap()
{
    return Current<Map>::get();
}
