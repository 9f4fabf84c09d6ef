#pragma once

#include "world/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Position = std::pair<int, int>;

// Sets up states that a map reaches only through long runs, and reads the
// view positions it keeps for itself.
struct MapTestPeer {
    static void setClean(Map& map) { map.dirty = false; }
    static RegionGrid& backGrid(Map& map) { return map.backTiles; }
    static std::vector<std::unique_ptr<MapCell>>& cells(Map& map) { return map.cellList; }
    static std::vector<TileQuad*>* drawList(Map& map) { return &map.drawTiles; }
    static void setLoadView(Map& map, float x, float y)
    {
        map.loadViewX = x;
        map.loadViewY = y;
    }
    static std::pair<float, float> loadView(const Map& map) { return {map.loadViewX, map.loadViewY}; }
    static Position lastBlock(const Map& map)
    {
        EXPECT_TRUE(map.blockAdded);
        return {map.lastBlockX, map.lastBlockY};
    }
};
