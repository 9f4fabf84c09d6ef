#include "world/Map.h"

#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "config/LuaScript.h"
#include "world/Camera.h"
#include "world/TileTable.h"

#include <algorithm>
#include <cmath>

Map worldMap(tileTable, camera);

namespace {

int gridValue(const RegionGrid& grid, int gx, int gy, int fallback)
{
    const auto column = grid.find(gx);
    if (column == grid.end())
        return fallback;
    const auto cell = column->second.find(gy);
    return cell == column->second.end() ? fallback : cell->second;
}

int recordValue(const IntRecord& record, const char* key, int fallback)
{
    const auto found = record.find(key);
    return found == record.end() ? fallback : found->second;
}

} // namespace

Map::Map(const TileTable& tiles, const Camera& camera) : tileSource(tiles), viewSource(camera)
{
}

Map::~Map()
{
    Graphics& graphics = Graphics::instance();
    if (graphics.tileBatch() == &drawList)
        graphics.setTileBatch(nullptr);
}

bool Map::load()
{
    lastViewX = viewSource.viewLeft();
    lastViewY = viewSource.viewBottom();
    loadRegion("test");
    view.setUp();
    addBlock(3, 16, 21, 14);
    return true;
}

void Map::loadRegion(const std::string& name)
{
    debug(5, "Loading region " + name + ".\n");
    LuaScript* config = LuaScript::instance();
    std::vector<IntRecord> records;
    config->get("tiles", name, "mapregion", &records);
    for (const IntRecord& record : records) {
        const auto type = record.find("type");
        if (type == record.end())
            continue;
        const int tileId = type->second;
        const int gx = recordValue(record, "x", 0);
        const int gy = recordValue(record, "y", 0);
        groundGrid[gx][gy] = tileId;
        // The tile config is named by the id's full decimal text, whatever
        // its length.
        bool backing = false;
        config->get("backing", std::to_string(tileId), "tiles", &backing);
        if (backing)
            backGrid[gx][gy] = recordValue(record, "backtype", settings.map_default_tile);
    }
}

void Map::draw()
{
    const GridPosition viewGrid = view.worldToGrid(viewSource.viewLeft(), viewSource.viewBottom());
    const int gx = viewGrid.x;
    const int gy = viewGrid.y;
    if (gx != lastViewX || gy != lastViewY) {
        addBlock(gx + view.origin.x + 3 * view.colStep.x - 2 * view.rowStep.x,
                 gy + view.origin.y + 3 * view.colStep.y - 2 * view.rowStep.y, view.across, view.down);
        lastViewX = static_cast<float>(gx);
        lastViewY = static_cast<float>(gy);
    }
    if (dirty) {
        cull();
        Graphics::instance().setTileBatch(&drawList);
        dirty = false;
    }
}

void Map::cull()
{
    const int viewX = clampedInt(viewSource.viewLeft(), MapView::limit);
    const int viewY = clampedInt(viewSource.viewBottom(), MapView::limit);
    const int tileSize = settings.map_tile_size;
    const int left = viewX - (settings.windows_width >> 2);
    const int right = viewX + settings.windows_width + 3 * tileSize;
    const int bottom = viewY - (settings.windows_height >> 2);
    const int top = viewY + settings.windows_height + 3 * tileSize;
    size_t index = 0;
    while (index < cells.size()) {
        const MapCell& cell = *cells[index];
        if (cell.x >= left && cell.x <= right && cell.y >= bottom && cell.y <= top) {
            ++index;
            continue;
        }
        removeFromDrawList(&cell.ground);
        if (cell.backId != 0)
            removeFromDrawList(&cell.back);
        dirty = true;
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

MapCell* Map::addCell(int gx, int gy)
{
    const size_t index = lowerBound(gx, gy);
    if (holds(index, gx, gy))
        return cells[index].get();

    auto cell = std::make_unique<MapCell>();
    cell->serial = nextSerial++;
    cell->gx = gx;
    cell->gy = gy;
    cell->groundId = gridValue(groundGrid, gx, gy, settings.map_default_tile);
    // Compared unsigned, so negative ids become 0 as well.
    if (static_cast<unsigned>(cell->groundId) > static_cast<unsigned>(tileSource.count))
        cell->groundId = 0;
    cell->backId = gridValue(backGrid, gx, gy, 0);
    cell->x = gx;
    cell->y = gy;
    view.gridToScreen(cell->x, cell->y);

    const int tileSize = settings.map_tile_size;
    const float left = static_cast<float>(cell->x - (tileSize >> 1));
    const float bottom = static_cast<float>(cell->y - (tileSize >> 2));
    cell->ground = tileSource.find(cell->groundId);
    cell->ground.x = left;
    cell->ground.y = bottom;
    if (cell->backId != 0) {
        cell->back = tileSource.find(cell->backId);
        cell->back.x = left;
        cell->back.y = bottom;
        cell->back.z -= 0.01f;
    } else {
        cell->back.id = -1;
    }
    if (cell->groundId != 0)
        LuaScript::instance()->get("passability", std::to_string(cell->groundId), "tiles", &cell->passability);

    MapCell* placed = cell.get();
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(index), std::move(cell));
    if (placed->ground.image)
        drawList.push_back(&placed->ground);
    if (placed->backId != 0)
        drawList.push_back(&placed->back);
    dirty = true;
    return placed;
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
        addRow(gx - i + 1, gy - i, n);
    }
}

MapCell* Map::findCell(int gx, int gy) const
{
    const size_t index = lowerBound(gx, gy);
    return holds(index, gx, gy) ? cells[index].get() : nullptr;
}

MapCell* Map::cellAt(float x, float y) const
{
    const GridPosition grid = view.worldToGrid(std::floor(x), std::floor(y));
    return findCell(grid.x, grid.y);
}

size_t Map::lowerBound(int gx, int gy) const
{
    const auto found = std::lower_bound(cells.begin(), cells.end(), GridPosition{gx, gy},
                                        [](const std::unique_ptr<MapCell>& cell, const GridPosition& position) {
                                            return cell->gx < position.x ||
                                                   (cell->gx == position.x && cell->gy < position.y);
                                        });
    return static_cast<size_t>(found - cells.begin());
}

bool Map::holds(size_t index, int gx, int gy) const
{
    return index < cells.size() && cells[index]->gx == gx && cells[index]->gy == gy;
}

void Map::removeFromDrawList(const TileQuad* tile)
{
    const auto found = std::find(drawList.begin(), drawList.end(), tile);
    if (found != drawList.end())
        drawList.erase(found);
}
