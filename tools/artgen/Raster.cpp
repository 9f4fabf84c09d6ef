/*
 * Stores pixels and combines pictures: paste replaces what is there, transparency included, while
 * drawOver composites through blend. Both clip at the edges.
 */
#include "Raster.h"

#include <algorithm>

Raster::Raster(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width * height)) {}

void Raster::blend(int x, int y, Rgba colour, float coverage)
{
    if (!contains(x, y))
        return;
    const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    // Also keeps the divisions below from being by zero on a clear pixel.
    if (alpha <= 0)
        return;
    Rgba& dst = at(x, y);
    // Colours are not premultiplied, hence the division: red at half coverage over a clear pixel
    // gives alpha 0.5 and still full red.
    const float kept = dst.a * (1 - alpha);
    const float out = alpha + kept;
    dst.r = (colour.r * alpha + dst.r * kept) / out;
    dst.g = (colour.g * alpha + dst.g * kept) / out;
    dst.b = (colour.b * alpha + dst.b * kept) / out;
    dst.a = out;
}

void Raster::paste(const Raster& source, int x, int y)
{
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            if (contains(x + sx, y + sy))
                at(x + sx, y + sy) = source.at(sx, sy);
}

void Raster::drawOver(const Raster& source, int x, int y)
{
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            blend(x + sx, y + sy, source.at(sx, sy), 1);
}
