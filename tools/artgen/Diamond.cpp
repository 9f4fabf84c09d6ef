/*
 * Converts between tile pixels and map grid units; latticeAt and pointAt are inverses, so pixel
 * (64, 48) is a = 1/2, b = -1/2 and back.
 */
#include "Diamond.h"

#include <cstdlib>

namespace {

const Point centre{tileSize / 2.0f, tileSize * 3 / 4.0f};

} // namespace

LatticePoint latticeAt(Point point)
{
    const float across = (point.x - centre.x) / (tileSize / 2.0f);
    const float up = (centre.y - point.y) / (tileSize / 4.0f);
    return {(across + up) / 2, (up - across) / 2};
}

Point pointAt(LatticePoint point)
{
    return {centre.x + (point.a - point.b) * tileSize / 2.0f, centre.y - (point.a + point.b) * tileSize / 4.0f};
}

bool insideDiamond(int x, int y)
{
    // |x + 1/2 - T/2| / (T/2) + |y + 1/2 - 3T/4| / (T/4) < 1, scaled by T.
    return std::abs(2 * x + 1 - tileSize) + std::abs(4 * y + 2 - 3 * tileSize) < tileSize;
}
