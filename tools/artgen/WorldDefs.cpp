/*
 * Writes the world data as one Lua text, appended strictly in reading order. The tile kinds become
 * the tiles table, the region's drawing and its legend become Lua comments, and the region's cells
 * become the mapregion table. The helpers each return a finished piece of text, and worldDefs()
 * alone decides the layout around them.
 */
#include "WorldDefs.h"

#include "Diamond.h"
#include "Format.h"
#include "OutputFiles.h"
#include "Region.h"
#include "TileKinds.h"

namespace {

std::string tileLine(const TileKind& kind)
{
    // The id serves as both key and name. A picture's offset follows from its slot, so slot 2
    // starts at 2 * tileSize. The label ends up in a Lua comment, so it must stay on one line.
    return format("    [\"%d\"] = { name = \"%d\", image = \"%s\", offsetx = %d, offsety = 0, "
                  "passability = %g%s }, -- %s\n",
                  kind.id, kind.id, kind.image, kind.slot * tileSize, kind.passability,
                  kind.backing ? ", backing = true" : "", kind.label);
}

std::string regionRecord(const RegionCell& cell)
{
    // A backtype of 0 stands for none, and the field is then left out of the record.
    if (cell.backtype != 0)
        return format("{ type = %d, x = %d, y = %d, backtype = %d },", cell.type, cell.x, cell.y, cell.backtype);
    return format("{ type = %d, x = %d, y = %d },", cell.type, cell.x, cell.y);
}

// "= dirt path", "O rock on sand", ...: what the drawing's marks mean.
std::string legend()
{
    std::string text = format("--   . %s (not listed)\n", findTileKind(defaultTileId)->label);
    for (const RegionMark& mark : regionMarks()) {
        const TileKind* kind = findTileKind(mark.type);
        text += format("--   %c %s", mark.mark, kind->label);
        // A backing mark without a back tile of its own is described as lying on the default tile.
        if (kind->backing)
            text += format(" on %s", findTileKind(mark.backtype != 0 ? mark.backtype : defaultTileId)->label);
        text += "\n";
    }
    return text;
}

} // namespace

std::string worldDefs()
{
    std::string text = "-- The world: tile types and the map region \"test\".\n";
    text += generatedNotice;
    text += "\n";
    text += "-- Tile types, named by their id. passability scales a walker's speed (0 blocks);\n"
            "-- a backing tile is drawn over a back tile, given per map position.\n";
    text += "tiles = {\n";
    for (const TileKind& kind : tileKinds())
        text += tileLine(kind);
    text += "}\n\n";
    text += format("-- The region around the origin; positions it does not list show tile %d.\n"
                   "-- Along the grid axes (x to the right, y upward here; on screen this turns by 45 degrees):\n",
                   defaultTileId);
    for (const std::string& line : testRegionDrawing())
        text += "--   " + line + "\n";
    text += legend();
    text += "mapregion = {\n    test = { tiles = {\n";
    const std::vector<RegionCell> cells = testRegion();
    const int perLine = 4;
    int onLine = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Only the previous cell is compared, so the cells of one y must lie together or its
        // heading would be repeated.
        if (i == 0 || cells[i].y != cells[i - 1].y) {
            text += format("%s        -- y = %d\n", i == 0 ? "" : "\n", cells[i].y);
            onLine = 0;
        }
        // Breaking before a cell rather than after it leaves no blank line when a row has exactly
        // four cells; ten cells give lines of 4, 4 and 2.
        if (onLine == perLine) {
            text += "\n";
            onLine = 0;
        }
        text += onLine == 0 ? "        " : " ";
        text += regionRecord(cells[i]);
        ++onLine;
    }
    text += "\n    } },\n}\n";
    return text;
}
