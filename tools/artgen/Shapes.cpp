/*
 * Draws anti-aliased ellipses and thick lines onto a Canvas. Each shape supplies a bounding box
 * and a test for a single point; fillShape samples that test through coverage() for the pixels of
 * the box and blends by the share found. The box must enclose the whole shape, or its edge is cut
 * off.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Blends colour into every pixel of the box by the share of it that the
// shape holds.
template <typename Inside>
void fillShape(Canvas& canvas, float left, float top, float right, float bottom, Rgba colour, Inside inside)
{
    // Rounding outward keeps partly covered edge pixels: a box from 2.3 to 4.6 visits pixels 2, 3
    // and 4.
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    const int x1 = static_cast<int>(std::ceil(right));
    const int y1 = static_cast<int>(std::ceil(bottom));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float share = coverage(x, y, inside);
            if (share > 0)
                canvas.blend(x, y, colour, share);
        }
}

} // namespace

void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgba colour)
{
    fillShape(canvas, cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

void drawLine(Canvas& canvas, float x0, float y0, float x1, float y1, float thickness, Rgba colour)
{
    const float half = thickness / 2;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The lower bound avoids dividing zero by zero when both ends coincide; the line then becomes
    // a round dot.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    fillShape(canvas, std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
              std::max(y0, y1) + half, colour, [&](float x, float y) {
                  // Clamping t to the segment gives round ends: for a line from (0, 0) to (10, 0),
                  // the point (12, 0) has t = 1.2, cut to 1, so its distance is taken from the end
                  // point.
                  const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0f, 1.0f);
                  const float ex = x - (x0 + t * dx);
                  const float ey = y - (y0 + t * dy);
                  return ex * ex + ey * ey <= half * half;
              });
}
