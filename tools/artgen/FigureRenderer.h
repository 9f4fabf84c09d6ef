#pragma once

#include "Figure.h"
#include "Raster.h"

// A rectangle of the screen, in figure units, y upward.
struct ScreenBox {
    float left;
    float bottom;
    float right;
    float top;
};

// The screen rectangle that a figure and its shadows cover.
ScreenBox boundsOf(const Figure& figure);
ScreenBox unite(const ScreenBox& a, const ScreenBox& b);

// Where figures land in a frame: the screen point (x, y) shows at pixel
// (originX + x * scale, originY - y * scale) from the frame's top-left corner.
struct Framing {
    float scale;
    float originX;
    float originY;
};

// Where a point of space shows in a frame, in pixels from its top-left corner.
struct PixelPoint {
    float x;
    float y;
};
PixelPoint pixelAt(const Framing& framing, Vec3 point);

// The framing that scales box as large as fits into width by height pixels
// and puts its centre at pixel (centreX, centreY).
Framing fitInto(const ScreenBox& box, float centreX, float centreY, float width, float height);

// The line work of a drawing, in frame pixels: the dark outline around the
// whole figure and the thinner lines where one part passes in front of
// another that lies at least depthStep behind it.
struct Ink {
    float outline;
    float innerLines;
    float depthStep;
    Rgba colour;
};

// The figure drawn lit from the upper left, with its shadows and ink, on a
// transparent frame.
Raster renderFigure(const Figure& figure, int width, int height, const Framing& framing, const Ink& ink);
