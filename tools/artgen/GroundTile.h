#pragma once

#include "Canvas.h"
#include "Diamond.h"
#include "Raster.h"

// A flat ground picture: the diamond is filled edge to edge and the rest of
// the picture stays transparent. Whatever is painted on it repeats as if on
// the neighbouring cells of the same tile, so a mark that crosses an edge
// goes on in the neighbour and a field of equal tiles shows no seams.
class GroundTile : public Canvas {
public:
    GroundTile() : raster(tileSize, tileSize) {}

    // Paints each pixel of the diamond with colourAt(x, y, lattice point of
    // the pixel's centre).
    template <typename ColourAt>
    void fill(ColourAt colourAt)
    {
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x)
                if (insideDiamond(x, y))
                    raster.at(x, y) = colourAt(x, y, latticeAt({x + 0.5f, y + 0.5f}));
    }

    void blend(int x, int y, Rgba colour, float coverage) override;

    const Raster& picture() const { return raster; }

private:
    Raster raster;
};
