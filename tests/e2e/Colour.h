#pragma once

#include <array>
#include <cstdlib>

using Colour = std::array<unsigned char, 3>;

// Whether a pixel of a window grab (red, green, blue bytes) shows the colour,
// allowing for the rounding of texture filtering.
inline bool near(const unsigned char* pixel, const Colour& colour)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - colour[i]) > 8)
            return false;
    return true;
}

inline bool near(const Colour& a, const Colour& b)
{
    return near(a.data(), b);
}
