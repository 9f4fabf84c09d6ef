#pragma once

#include "Canvas.h"

#include <cstddef>
#include <vector>

// A picture in memory: row 0 at the top, starts fully transparent.
class Raster : public Canvas {
public:
    Raster(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * w + x)]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }

    // Pixels outside the picture are ignored.
    void blend(int x, int y, Rgba colour, float coverage) override;
    // Copies source unchanged with its top-left pixel at (x, y).
    void paste(const Raster& source, int x, int y);
    // Blends source over this picture with its top-left pixel at (x, y).
    void drawOver(const Raster& source, int x, int y);

private:
    int w;
    int h;
    std::vector<Rgba> pixels;
};
