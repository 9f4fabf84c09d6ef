#pragma once

// Writes small RGBA images for tests that need exact alpha (SDL_SaveBMP
// loses it).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    bool operator!=(const Rgba& other) const { return !(*this == other); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& colour)
{
    return out << "(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << ", "
               << int(colour.alpha) << ")";
}

// pixels holds width * height entries, row by row from the top. Creates the
// file's folders. False (with a gtest failure) when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels);
