#pragma once

#include "FrameGrid.h"
#include "Raster.h"

#include <functional>
#include <string>
#include <vector>

// The sprite sheet of a unit: the image named after the unit, with its
// frames drawn one by one.
struct UnitSheet {
    std::string unit;
    FrameGrid grid;
    std::function<Raster(int row, int column)> drawFrame;

    std::string image() const { return unit + ".png"; }
};

// Every creature, plant and corpse sheet.
const std::vector<UnitSheet>& unitSheets();

// The sheet of that unit, or none.
const UnitSheet* findUnitSheet(const std::string& unit);

// The whole image: every frame at its place in the grid, the rest clear.
Raster sheetImage(const UnitSheet& sheet);
