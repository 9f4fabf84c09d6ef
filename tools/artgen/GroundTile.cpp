#include "GroundTile.h"

void GroundTile::blend(int x, int y, Rgba colour, float coverage)
{
    // The same point on this cell and its eight neighbours, moved into this
    // picture: grid steps are (T/2, -T/4) for x and (-T/2, -T/4) for y.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const int px = x + (i - j) * tileSize / 2;
            const int py = y - (i + j) * tileSize / 4;
            if (insideDiamond(px, py))
                raster.blend(px, py, colour, coverage);
        }
}
