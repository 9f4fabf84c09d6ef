#include "graphics/RunOrder.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid cells are squares of this many pixels: small enough that sprites
// near each other rarely share one, large enough that a sprite covers few.
const int cellSize = 16;

unsigned textureOf(const Sprite* sprite)
{
    return sprite->image ? sprite->image->textureName() : 0;
}

int clampToGrid(float pixel, int count)
{
    if (pixel <= 0.0f)
        return 0;
    const float cell = pixel / static_cast<float>(cellSize);
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

} // namespace

RunOrder::CellRange RunOrder::cellsOf(const Sprite& sprite, int viewX, int viewY) const
{
    // Window-placed sprites are drawn where their corners say; the others
    // move with the view.
    const float shiftX = sprite.screenFixed ? 0.0f : static_cast<float>(viewX);
    const float shiftY = sprite.screenFixed ? 0.0f : static_cast<float>(viewY);
    float minX = sprite.quad.corner[0].x;
    float maxX = minX;
    float minY = sprite.quad.corner[0].y;
    float maxY = minY;
    for (const Quad::Corner& corner : sprite.quad.corner) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // A corner that is not a number could be anywhere.
    if (!std::isfinite(minX + maxX + minY + maxY))
        return {0, columns - 1, 0, rows - 1};
    return {clampToGrid(minX + shiftX - 1.0f, columns), clampToGrid(maxX + shiftX + 1.0f, columns),
            clampToGrid(minY + shiftY - 1.0f, rows), clampToGrid(maxY + shiftY + 1.0f, rows)};
}

int RunOrder::runFor(unsigned texture, int floor)
{
    // Neighbours mostly share a texture: the last one found is tried first.
    if (lastTexture >= textureRuns.size() || textureRuns[lastTexture].first != texture) {
        const auto found = std::find_if(textureRuns.begin(), textureRuns.end(),
                                        [texture](const auto& entry) { return entry.first == texture; });
        lastTexture = static_cast<std::size_t>(found - textureRuns.begin());
        if (found == textureRuns.end())
            textureRuns.emplace_back(texture, std::vector<int>());
    }
    std::vector<int>& runs = textureRuns[lastTexture].second;
    const auto run = std::lower_bound(runs.begin(), runs.end(), floor);
    if (run != runs.end())
        return *run;
    const int added = static_cast<int>(runStart.size());
    runStart.push_back(0);
    runs.push_back(added);
    return added;
}

const std::vector<const Sprite*>& RunOrder::arrange(const std::vector<Sprite*>& sprites, int viewX, int viewY,
                                                    int width, int height)
{
    given.clear();
    int switches = 0;
    for (const Sprite* sprite : sprites)
        if (sprite->visible) {
            switches += !given.empty() && textureOf(given.back()) != textureOf(sprite);
            given.push_back(sprite);
        }
    // Regrouping costs a pass over the grid per sprite: not worth it for a
    // handful of switches, and impossible without a window size.
    if (switches < 4 || width <= 0 || height <= 0)
        return given;

    columns = (width + cellSize - 1) / cellSize;
    rows = (height + cellSize - 1) / cellSize;
    lastRun.assign(static_cast<std::size_t>(columns * rows), -1);
    textureRuns.clear();
    runStart.clear();
    spriteRun.resize(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        const CellRange cells = cellsOf(*given[i], viewX, viewY);
        // The sprite goes after every run that drew where it may draw.
        int floor = -1;
        for (int row = cells.bottom; row <= cells.top; ++row)
            for (int column = cells.left; column <= cells.right; ++column)
                floor = std::max(floor, lastRun[static_cast<std::size_t>(row * columns + column)]);
        const int run = runFor(textureOf(given[i]), floor);
        spriteRun[i] = run;
        ++runStart[static_cast<std::size_t>(run)];
        for (int row = cells.bottom; row <= cells.top; ++row)
            for (int column = cells.left; column <= cells.right; ++column) {
                int& cell = lastRun[static_cast<std::size_t>(row * columns + column)];
                cell = std::max(cell, run);
            }
    }
    // Runs in order, each keeping its sprites' order.
    int next = 0;
    for (int& start : runStart)
        next += std::exchange(start, next);
    order.resize(given.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        order[static_cast<std::size_t>(runStart[static_cast<std::size_t>(spriteRun[i])]++)] = given[i];
    return order;
}
