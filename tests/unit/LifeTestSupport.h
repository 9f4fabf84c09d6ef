#pragma once

// The set-up of the tests of walking, fighting and the player: the unit
// fixture with a creature that has a frame of its own for each of the eight
// walking directions, and map cells of chosen passability.

#include "UnitTestSupport.h"

#include "units/DynamicUnit.h"
#include "MapTestPeer.h"
#include "world/Map.h"

#include <algorithm>
#include <memory>
#include <string>

class LifeFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        settings.map_tile_size = 64;
        worldMap().setUpView();
        // Frame i faces directionNames[i]; 16 frames of 32 by 16 fill the sheet.
        define("entity", "ut-walker",
               {{"width", "32"}, {"height", "16"}, {"imagecols", "4"}, {"imagerows", "4"}, {"hp", "50"},
                {"damage", "10"}, {"speed", "100"},
                {"animation", "{ down = { 0, 1 }, leftdown = { 1, 1 }, left = { 2, 1 }, leftup = { 3, 1 },"
                              " up = { 4, 1 }, rightup = { 5, 1 }, right = { 6, 1 }, rightdown = { 7, 1 } }"}});
        pickOnly("entity", "ut-walker");
        loadDefinitions();
    }

    void TearDown() override
    {
        MapTestPeer::cells(worldMap()).clear();
        UnitFixture::TearDown();
    }

    // The grid positions -r..r on both axes as cells of one passability.
    static void fillCells(int r, float passability)
    {
        for (int gx = -r; gx <= r; ++gx)
            for (int gy = -r; gy <= r; ++gy)
                setCell(gx, gy, passability);
    }

    // The cell at a grid position, made if needed, with that passability.
    static void setCell(int gx, int gy, float passability)
    {
        std::vector<std::unique_ptr<MapCell>>& cells = MapTestPeer::cells(worldMap());
        for (const auto& cell : cells)
            if (cell->gx == gx && cell->gy == gy) {
                cell->passability = passability;
                return;
            }
        auto cell = std::make_unique<MapCell>();
        cell->gx = cell->x = gx;
        cell->gy = cell->y = gy;
        worldMap().gridToScreen(cell->x, cell->y);
        cell->passability = passability;
        cells.push_back(std::move(cell));
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a->gx, a->gy) < std::make_pair(b->gx, b->gy);
        });
    }

    template <typename T = DynamicUnit>
    static T* makeAs(int typeCode, float x = 0, float y = 0)
    {
        auto* unit = dynamic_cast<T*>(make(typeCode, x, y));
        EXPECT_NE(unit, nullptr) << "type " << typeCode;
        return unit;
    }

    // The name of the direction a unit last walked; "" before its first step.
    static std::string facing(const DynamicUnit& unit)
    {
        return unit.walkingDirection() ? DynamicUnit::directionNames[unit.currentFrame()] : "";
    }
};
