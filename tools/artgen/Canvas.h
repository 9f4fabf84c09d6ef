#pragma once

#include "Colour.h"

// Something the shapes can be painted on: a plain picture, or a ground tile
// that repeats what is painted on it across its neighbours.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Source-over blend of colour, its alpha scaled by coverage.
    virtual void blend(int x, int y, Rgba colour, float coverage) = 0;
};
