#include "world/MapView.h"

#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "config/Settings.h"

#include <cmath>

namespace {

int shiftForTileSize(int tileSize)
{
    // Below 2 the logarithm gives no usable shift (and none at all for 0).
    if (tileSize < 2) {
        debugf(1, "Map tile size %d is below 2; the map is laid out for a tile of 2 pixels.\n", tileSize);
        return 0;
    }
    const float power = std::log(static_cast<float>(tileSize)) / static_cast<float>(std::log(2.0));
    return static_cast<int>(std::floor(power)) - 1;
}

} // namespace

void MapView::setUp()
{
    shift = shiftForTileSize(settings.map_tile_size);
    rowStep = {1, -1};
    colStep = {1, 1};
    across = settings.windows_width >> shift;
    down = settings.windows_height >> shift;
    centre = {settings.windows_width / 2, settings.windows_height / 2};
    screenToGrid(centre.x, centre.y);
    centre = {centre.x * 2, centre.y * 2};
    origin = {centre.x - (across >> 1), centre.y + (across >> 1)};
}

void MapView::gridToScreen(int& x, int& y) const
{
    // Multiplying keeps negative grid positions well defined; 64 bits keep
    // far positions from wrapping around before they are clamped.
    const long long scaledX = static_cast<long long>(x) * (1LL << shift);
    const long long scaledY = static_cast<long long>(y) * (1LL << shift);
    x = clampedInt(static_cast<double>(scaledX - scaledY), limit);
    y = clampedInt(static_cast<double>(scaledX / 2 + scaledY / 2), limit);
}

void MapView::screenToGrid(int& x, int& y) const
{
    // The halves truncate toward zero; the shifts are arithmetic, rounding
    // toward minus infinity.
    const long long gx = ((x + 2LL * y) / 2) >> shift;
    const long long gy = ((2LL * y - x) / 2) >> shift;
    x = clampedInt(static_cast<double>(gx), limit);
    y = clampedInt(static_cast<double>(gy), limit);
}

GridPosition MapView::worldToGrid(float x, float y) const
{
    GridPosition grid{clampedInt(x, limit), clampedInt(y, limit)};
    screenToGrid(grid.x, grid.y);
    return grid;
}
