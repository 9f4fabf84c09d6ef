#include "world/MapView.h"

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
    // Multiplying keeps negative grid positions well defined.
    const int scaledX = x * (1 << shift);
    const int scaledY = y * (1 << shift);
    x = scaledX - scaledY;
    y = scaledX / 2 + scaledY / 2;
}

void MapView::screenToGrid(int& x, int& y) const
{
    // The halves truncate toward zero; the shifts are arithmetic, rounding
    // toward minus infinity.
    const int gx = ((x + 2 * y) / 2) >> shift;
    const int gy = ((2 * y - x) / 2) >> shift;
    x = gx;
    y = gy;
}
