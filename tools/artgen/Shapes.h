#pragma once

#include "Canvas.h"

// Anti-aliased shapes in continuous pixel coordinates: pixel (x, y) spans
// x..x+1 and y..y+1.

// The share of pixel (x, y) that a shape holds, from 4x4 sample points;
// inside(px, py) tells whether a point belongs to the shape.
template <typename Inside>
float coverage(int x, int y, Inside inside)
{
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
    return hits / 16.0f;
}

void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgba colour);
void drawLine(Canvas& canvas, float x0, float y0, float x1, float y1, float thickness, Rgba colour);
