#pragma once

#include <cstddef>
#include <vector>

// Pixels as rows of red, green and blue bytes, the top row first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 3]; }
};
