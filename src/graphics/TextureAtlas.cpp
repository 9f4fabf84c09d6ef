#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "graphics/AtlasLayout.h"
#include "graphics/Graphics.h"

#include <cmath>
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
    // Without per-surface alpha the blit copies the pixels and their alpha as they are.
    SDL_SetAlpha(surface, 0, 255);
    SDL_Rect source;
    // Offsets come from data: any number, which SDL's 16-bit rectangle must hold.
    source.x = static_cast<Sint16>(clampedInt(square.x, 32767));
    source.y = static_cast<Sint16>(clampedInt(square.y, 32767));
    source.w = static_cast<Uint16>(layout.tileSize);
    source.h = static_cast<Uint16>(layout.tileSize);
    SDL_Rect cell;
    cell.x = static_cast<Sint16>(cellX);
    cell.y = static_cast<Sint16>(cellY);
    cell.w = static_cast<Uint16>(layout.tileSize);
    cell.h = static_cast<Uint16>(layout.tileSize);
    SDL_UpperBlit(surface, &source, atlas, &cell);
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
    SDL_SetAlpha(atlas, 0, 255);
    for (int i = 0; i < count; ++i)
        placeSquare(*this, squares[static_cast<size_t>(i)], atlas, layout, i);
    Image* image = createTexture(atlas);
    SDL_FreeSurface(atlas);
    storeImage(image, atlasKey);
    return image;
}
