/*
 * Ties each unit name to a frame grid and a function that draws one frame, and assembles whole
 * sheet images from them. Lookups return pointers into one static table, so they stay valid after
 * the call.
 */
#include "UnitSheets.h"

#include "CreatureFigures.h"
#include "CreatureSheet.h"
#include "FoodFrames.h"

namespace {

UnitSheet creature(const char* unit, PoseFigure pose)
{
    // The pose is captured by value because the stored function outlives this call.
    return {unit, creatureGrid(), [pose](int row, int column) { return creatureFrame(pose, row, column); }};
}

} // namespace

const std::vector<UnitSheet>& unitSheets()
{
    // The names are the lookup keys of findUnitSheet() and must match the unit kinds exactly.
    static const std::vector<UnitSheet> sheets = {
        creature("hero", poseHero),
        creature("wolf", poseWolf),
        creature("boar", poseBoar),
        creature("beetle", poseBeetle),
        {"berrybush", plantGrid(), berryBushFrame},
        {"mushroom", plantGrid(), mushroomFrame},
        {"corpse", corpseGrid(), corpseFrame},
    };
    return sheets;
}

const UnitSheet* findUnitSheet(const std::string& unit)
{
    for (const UnitSheet& sheet : unitSheets())
        if (sheet.unit == unit)
            return &sheet;
    return nullptr;
}

Raster sheetImage(const UnitSheet& sheet)
{
    const FrameGrid& grid = sheet.grid;
    Raster image(grid.imageWidth(), grid.imageHeight());
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            // A frame smaller than its grid cell leaves the rest transparent, and a larger one is
            // cropped. Pixels are assigned, not blended, so their alpha is kept as drawn.
            const Raster frame = sheet.drawFrame(row, column);
            // Only the frame's own pixels: the gutters stay clear.
            for (int y = 0; y < grid.height; ++y)
                for (int x = 0; x < grid.width; ++x)
                    if (frame.contains(x, y))
                        image.at(grid.frameLeft(column) + x, grid.frameTop(row) + y) = frame.at(x, y);
        }
    return image;
}
