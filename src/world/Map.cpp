/*
 * Builds the isometric ground around the view and lists its tiles for drawing. loadRegion fills
 * sparse grids with hand-made ids, and fillCell turns a grid position into placed tiles from these
 * or, outside their rectangle, from an active terrain. Each frame draw adds a block when the view
 * corner has entered another grid cell, then culls and hands over the batch if anything changed.
 * cellList owns the cells and stays sorted for binary search, while drawTiles holds bare pointers
 * into them, so the two must change together.
 */
#include "world/Map.h"

#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "config/LuaScript.h"
#include "world/Camera.h"
#include "world/RegionRecord.h"
#include "world/TileTable.h"

#include <algorithm>
#include <cmath>


namespace {

int gridValue(const RegionGrid& grid, int gx, int gy, int fallback)
{
    const auto column = grid.find(gx);
    if (column == grid.end())
        return fallback;
    const auto cell = column->second.find(gy);
    return cell == column->second.end() ? fallback : cell->second;
}

} // namespace

Map::Map(const TileTable& tiles, const Camera& camera) : tileSource(tiles), viewSource(camera)
{
}

Map::~Map()
{
    // drawTiles dies with the map, so a batch pointer left in Graphics would dangle; another map's
    // batch is left alone.
    Graphics& graphics = Graphics::instance();
    if (graphics.tileBatch() == &drawTiles)
        graphics.setTileBatch(nullptr);
}

bool Map::load()
{
    loadViewX = viewSource.viewLeft();
    loadViewY = viewSource.viewBottom();
    // Ground and geometry both come before addBlock, whose cells read them as they are made.
    readGround();
    geometry.setUp();
    addBlock(3, 16, 21, 14);
    return true;
}

void Map::readGround()
{
    loadRegion("test");
    terrain.load("world", tileSource);
}

void Map::reload()
{
    // loadRegion only adds to the grids and the box, so records removed from the data would linger
    // without this.
    groundTiles.clear();
    backTiles.clear();
    handMade = GridBox();
    readGround();
    for (const std::unique_ptr<MapCell>& cell : cellList)
        fillCell(*cell);
    // The draw list in the order the cells were made, as it grew.
    std::vector<MapCell*> made;
    for (const std::unique_ptr<MapCell>& cell : cellList)
        made.push_back(cell.get());
    // cellList is in grid order, so the serials are needed to restore the order of creation.
    std::sort(made.begin(), made.end(), [](const MapCell* a, const MapCell* b) { return a->serial < b->serial; });
    drawTiles.clear();
    for (MapCell* cell : made) {
        if (cell->ground.image)
            drawTiles.push_back(&cell->ground);
        if (cell->backId != 0)
            drawTiles.push_back(&cell->back);
    }
    dirty = true;
}

void Map::loadRegion(const std::string& name)
{
    debug(5, "Loading region " + name + ".\n");
    LuaScript* config = LuaScript::instance();
    std::vector<NumberRecord> records;
    config->get("tiles", name, "mapregion", &records);
    for (const NumberRecord& record : records) {
        RegionRecord placed;
        if (!readRegionRecord(record, &placed))
            continue;
        // A later record for the same position replaces the ground, but a back tile set earlier
        // remains unless that record sets one too.
        groundTiles[placed.gx][placed.gy] = placed.ground;
        handMade.include(placed.gx, placed.gy);
        if (placed.setsBack)
            backTiles[placed.gx][placed.gy] = placed.back;
    }
}

void Map::draw()
{
    const GridPosition viewGrid = geometry.worldToGrid(viewSource.viewLeft(), viewSource.viewBottom());
    const int gx = viewGrid.x;
    const int gy = viewGrid.y;
    const bool moved = blockAdded ? gx != lastBlockX || gy != lastBlockY : gx != loadViewX || gy != loadViewY;
    if (moved) {
        // With the steps from setUp this adds 1 to x and 5 to y: the block starts two cells left
        // of the origin and three half rows above it.
        addBlock(gx + geometry.origin.x + 3 * geometry.colStep.x - 2 * geometry.rowStep.x,
                 gy + geometry.origin.y + 3 * geometry.colStep.y - 2 * geometry.rowStep.y, geometry.across, geometry.down);
        blockAdded = true;
        lastBlockX = gx;
        lastBlockY = gy;
    }
    if (dirty) {
        cull();
        Graphics::instance().setTileBatch(&drawTiles);
        dirty = false;
    }
}

void Map::cull()
{
    const int viewX = clampedInt(viewSource.viewLeft(), MapView::limit);
    const int viewY = clampedInt(viewSource.viewBottom(), MapView::limit);
    const int tileSize = settings.map_tile_size;
    // The kept area is wider than the window, so cells just off screen stay: a width of 800, tile
    // size 64 and viewX 0 keep x from -200 to 992.
    const int left = viewX - (settings.windows_width >> 2);
    const int right = viewX + settings.windows_width + 3 * tileSize;
    const int bottom = viewY - (settings.windows_height >> 2);
    const int top = viewY + settings.windows_height + 3 * tileSize;
    size_t index = 0;
    while (index < cellList.size()) {
        const MapCell& cell = *cellList[index];
        if (cell.x >= left && cell.x <= right && cell.y >= bottom && cell.y <= top) {
            ++index;
            continue;
        }
        // The pointers go first, because erasing the cell frees the tiles they point at. index is
        // not advanced after the erase, as the next cell moves into its place.
        removeFromDrawList(&cell.ground);
        if (cell.backId != 0)
            removeFromDrawList(&cell.back);
        dirty = true;
        cellList.erase(cellList.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

MapCell* Map::addCell(int gx, int gy)
{
    // The index finds an existing cell or else the place that keeps the list sorted; fillCell does
    // not touch the list, so it still holds at the insert.
    const size_t index = lowerBound(gx, gy);
    if (holds(index, gx, gy))
        return cellList[index].get();

    auto cell = std::make_unique<MapCell>();
    cell->serial = nextSerial++;
    cell->gx = gx;
    cell->gy = gy;
    const int unitType = fillCell(*cell);
    // Units are offered only when a cell is created on passable ground; a culled cell that is
    // created again offers its unit again.
    if (unitType != 0 && cell->passability > 0)
        placements.offer(gx, gy, {unitType, static_cast<float>(cell->x), static_cast<float>(cell->y)});

    MapCell* placed = cell.get();
    cellList.insert(cellList.begin() + static_cast<std::ptrdiff_t>(index), std::move(cell));
    if (placed->ground.image)
        drawTiles.push_back(&placed->ground);
    if (placed->backId != 0)
        drawTiles.push_back(&placed->back);
    dirty = true;
    return placed;
}

int Map::fillCell(MapCell& cell) const
{
    const int gx = cell.gx;
    const int gy = cell.gy;
    // Beyond the region's records the terrain, if the data has one, makes
    // the ground.
    const bool generated = terrain.active() && !handMade.contains(gx, gy);
    const GeneratedCell made = generated ? terrain.at(gx, gy) : GeneratedCell{};
    cell.groundId = generated ? made.ground : gridValue(groundTiles, gx, gy, settings.map_default_tile);
    // Compared unsigned, so negative ids become 0 as well.
    if (static_cast<unsigned>(cell.groundId) > static_cast<unsigned>(tileSource.count))
        cell.groundId = 0;
    cell.backId = generated ? made.back : gridValue(backTiles, gx, gy, 0);
    cell.x = gx;
    cell.y = gy;
    geometry.gridToScreen(cell.x, cell.y);

    const int tileSize = settings.map_tile_size;
    const float left = static_cast<float>(cell.x - (tileSize >> 1));
    const float bottom = static_cast<float>(cell.y - (tileSize >> 2));
    cell.ground = tileSource.find(cell.groundId);
    cell.ground.x = left;
    cell.ground.y = bottom;
    if (cell.backId != 0) {
        cell.back = tileSource.find(cell.backId);
        cell.back.x = left;
        cell.back.y = bottom;
        cell.back.z -= 0.01f;
    } else {
        cell.back = TileType();
        cell.back.id = -1;
    }
    // Reset because reload refills used cells. Ground id 0 stays at 0, so addCell offers no unit
    // there.
    cell.passability = 0;
    if (cell.groundId != 0)
        LuaScript::instance()->get("passability", std::to_string(cell.groundId), "tiles", &cell.passability);
    return made.unitType;
}

void Map::addRow(int gx, int gy, int n)
{
    for (int j = 0; j < n; ++j)
        addCell(gx + j, gy - j);
}

void Map::addBlock(int gx, int gy, int rows, int n)
{
    for (int i = 0; i < rows; ++i) {
        addRow(gx - i, gy - i, n);
        // The second row lies half a cell to the right and half a row up, between the diamonds of
        // the first; 21 rows of 14 thus make 588 addCell calls.
        addRow(gx - i + 1, gy - i, n);
    }
}

MapCell* Map::findCell(int gx, int gy) const
{
    const size_t index = lowerBound(gx, gy);
    return holds(index, gx, gy) ? cellList[index].get() : nullptr;
}

MapCell* Map::cellAt(float x, float y) const
{
    // worldToGrid truncates toward zero, so floor is needed first: -0.5 has to become -1, not 0.
    const GridPosition grid = geometry.worldToGrid(std::floor(x), std::floor(y));
    return findCell(grid.x, grid.y);
}

size_t Map::lowerBound(int gx, int gy) const
{
    // Among (1, 5), (2, 0) and (2, 7), looking for (2, 3) gives index 2, the place where it would
    // be inserted.
    const auto found = std::lower_bound(cellList.begin(), cellList.end(), GridPosition{gx, gy},
                                        [](const std::unique_ptr<MapCell>& cell, const GridPosition& position) {
                                            return cell->gx < position.x ||
                                                   (cell->gx == position.x && cell->gy < position.y);
                                        });
    return static_cast<size_t>(found - cellList.begin());
}

bool Map::holds(size_t index, int gx, int gy) const
{
    // For a missing position lowerBound returns the list's size or the index of a later cell, so
    // the range is checked before the cell is read.
    return index < cellList.size() && cellList[index]->gx == gx && cellList[index]->gy == gy;
}

void Map::removeFromDrawList(const TileQuad* tile)
{
    const auto found = std::find(drawTiles.begin(), drawTiles.end(), tile);
    // A ground tile without an image was never listed, so finding nothing is normal.
    if (found != drawTiles.end())
        drawTiles.erase(found);
}

void Map::GridBox::include(int gx, int gy)
{
    if (empty) {
        // The first position sets both ends, or the default zeros would stretch the box to the
        // grid origin.
        left = right = gx;
        bottom = top = gy;
        empty = false;
        return;
    }
    left = std::min(left, gx);
    right = std::max(right, gx);
    bottom = std::min(bottom, gy);
    top = std::max(top, gy);
}
