#include "graphics/SpriteSort.h"

#include "graphics/Graphics.h"

#include <algorithm>

namespace {

// Short enough that sorting a block by insertion stays cheap even when the
// block is reversed.
const std::size_t blockSize = 32;

} // namespace

bool SpriteSort::drawnBefore(const Key& a, const Key& b)
{
    return Graphics::drawsBefore(a.z, a.y, a.x, b.z, b.y, b.x);
}

void SpriteSort::sortBlock(std::size_t first, std::size_t last)
{
    for (std::size_t i = first + 1; i < last; ++i) {
        const Key key = keys[i];
        std::size_t j = i;
        for (; j > first && drawnBefore(key, keys[j - 1]); --j)
            keys[j] = keys[j - 1];
        keys[j] = key;
    }
}

void SpriteSort::merge(std::size_t first, std::size_t middle, std::size_t last)
{
    if (!drawnBefore(keys[middle], keys[middle - 1]))
        return;
    // Only the overlap moves: left keys no later than the right's first, and
    // right keys no earlier than the left's last, stay where they are.
    const auto begin = keys.begin();
    const auto from = std::upper_bound(begin + first, begin + middle, keys[middle], drawnBefore);
    const auto to = std::lower_bound(begin + middle, begin + last, keys[middle - 1], drawnBefore);
    spare.assign(from, begin + middle);
    auto left = spare.begin();
    auto right = begin + middle;
    auto out = from;
    // On a tie the left key, which came first, goes first.
    while (left != spare.end() && right != to)
        *out++ = drawnBefore(*right, *left) ? *right++ : *left++;
    std::copy(left, spare.end(), out);
}

void SpriteSort::sort(std::vector<Sprite*>& sprites)
{
    const std::size_t count = sprites.size();
    keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Sprite& sprite = *sprites[i];
        keys[i] = {sprite.quad.z, sprite.y, sprite.x, static_cast<std::uint32_t>(i)};
    }
    for (std::size_t first = 0; first < count; first += blockSize)
        sortBlock(first, std::min(first + blockSize, count));
    for (std::size_t width = blockSize; width < count; width *= 2)
        for (std::size_t first = 0; first + width < count; first += 2 * width)
            merge(first, first + width, std::min(first + 2 * width, count));
    given.assign(sprites.begin(), sprites.end());
    for (std::size_t i = 0; i < count; ++i)
        sprites[i] = given[keys[i].slot];
}
