#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "graphics/AtlasLayout.h"
#include "graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

AtlasLayout layoutAtlas(int tileSize, int count)
{
    AtlasLayout layout;
    if (tileSize <= 0 || count <= 0)
        return layout;
    // Each side is checked in 64 bits before it is rounded up, so no product
    // wraps around and a side within the limit stays within it (the limit is
    // a power of two).
    const long long columns = static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(count))));
    if (columns * tileSize > AtlasLayout::maximumSide)
        return layout;
    const int width = nextPowerOfTwo(static_cast<int>(columns * tileSize));
    const int tilesPerRow = width / tileSize;
    const long long rows = (count + tilesPerRow - 1LL) / tilesPerRow;
    if (rows * tileSize > AtlasLayout::maximumSide)
        return layout;
    layout.tileSize = tileSize;
    layout.width = width;
    layout.tilesPerRow = tilesPerRow;
    layout.rows = static_cast<int>(rows);
    layout.height = nextPowerOfTwo(static_cast<int>(rows * tileSize));
    return layout;
}

namespace {

// The NUL inside keeps the key apart from every image name, which comes from
// a C string.
const std::string atlasKey("Texture Atlas\0", 14);

// Where a channel's mask starts. Worked out here: not every SDL fills in the
// format's shifts.
int shiftOf(Uint32 mask)
{
    int shift = 0;
    while (mask && !((mask >> shift) & 1))
        ++shift;
    return shift;
}

// One channel of a 32-bit pixel by its mask; 255 where the mask is empty
// (a surface without alpha is opaque).
Uint32 channel(Uint32 pixel, Uint32 mask)
{
    return mask ? (pixel & mask) >> shiftOf(mask) : 255;
}

// Copies the square of `side` pixels at x, y of the 32-bit image into the
// atlas cell, pixels and alpha as they are, channels moved to the atlas's
// order. The part of the square outside the image is left as it was,
// shifting the copied part within the cell as a blit would.
void copySquare(const SDL_Surface* image, int x, int y, int side, SDL_Surface* atlas, int cellX, int cellY)
{
    const SDL_PixelFormat& from = *image->format;
    const SDL_PixelFormat& to = *atlas->format;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int width = std::min(side - (left - x), image->w - left);
    const int height = std::min(side - (top - y), image->h - top);
    for (int row = 0; row < height; ++row) {
        const Uint32* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels)
                                                               + (top + row) * image->pitch)
            + left;
        Uint32* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(atlas->pixels)
                                                   + (cellY + top - y + row) * atlas->pitch)
            + cellX + left - x;
        for (int column = 0; column < width; ++column) {
            const Uint32 pixel = source[column];
            target[column] = channel(pixel, from.Rmask) << shiftOf(to.Rmask)
                | channel(pixel, from.Gmask) << shiftOf(to.Gmask) | channel(pixel, from.Bmask) << shiftOf(to.Bmask)
                | channel(pixel, from.Amask) << shiftOf(to.Amask);
        }
    }
}

// Copies the tile's square into its cell. A tile whose image cannot be loaded
// keeps no coordinates and leaves its cell transparent.
void placeSquare(Graphics& graphics, AtlasSquare& square, SDL_Surface* atlas, const AtlasLayout& layout, int index)
{
    SDL_Surface* surface = graphics.loadSurface(square.imageName);
    if (!surface)
        return;
    const int cellX = layout.cellX(index);
    const int cellY = layout.cellY(index);
    square.texCoords = makeTexCoords(static_cast<float>(cellX), static_cast<float>(cellY),
                                   static_cast<float>(layout.tileSize), static_cast<float>(layout.tileSize),
                                   layout.width, layout.height, false);
    // Offsets come from data: any number, kept within what a surface's side can be.
    copySquare(surface, clampedInt(square.x, 32767), clampedInt(square.y, 32767), layout.tileSize, atlas, cellX,
               cellY);
    SDL_FreeSurface(surface);
}

} // namespace

Image* Graphics::buildAtlas(int tileSize, std::vector<AtlasSquare>& squares)
{
    const int count = static_cast<int>(squares.size());
    if (tileSize <= 0 || count <= 0)
        return nullptr;
    const AtlasLayout layout = layoutAtlas(tileSize, count);
    if (layout.width == 0) {
        debugf(1, "The tile atlas of %d tiles of %d pixels would be wider or higher than %d pixels.\n", count,
               tileSize, AtlasLayout::maximumSide);
        return nullptr;
    }
    SDL_Surface* atlas = SDL_CreateRGBSurface(SDL_SRCALPHA, layout.width, layout.height, 32, 0x000000FF, 0x0000FF00,
                                              0x00FF0000, 0xFF000000);
    if (!atlas) {
        debugf(1, "Could not create the %dx%d tile atlas: %s\n", layout.width, layout.height, SDL_GetError());
        return nullptr;
    }
    // Cells without a tile stay transparent.
    std::memset(atlas->pixels, 0, static_cast<std::size_t>(atlas->pitch) * static_cast<std::size_t>(atlas->h));
    for (int i = 0; i < count; ++i)
        placeSquare(*this, squares[static_cast<size_t>(i)], atlas, layout, i);
    Image* image = createTexture(atlas);
    SDL_FreeSurface(atlas);
    storeImage(image, atlasKey);
    return image;
}
