#pragma once

#include "graphics/Sprite.h"

#include <cstdint>
#include <vector>

// Puts sprites in drawing order (Graphics::drawsBefore), keeping the order of
// equal ones: the very order a stable sort gives. Blocks sorted by insertion
// are merged only where their ends overlap, so a list that was in order last
// frame and changed a little costs about one pass, and a list in any disorder
// costs no more than a merge sort: there is no cheap try that can fail and
// leave the full sort still to do.
class SpriteSort {
public:
    void sort(std::vector<Sprite*>& sprites);

private:
    // What the order reads of a sprite, packed side by side: the sprites lie
    // scattered in memory, and the sort reads each of them only once.
    struct Key {
        float z, y, x;
        std::uint32_t slot; // where the sprite stood before the sort
    };
    static bool drawnBefore(const Key& a, const Key& b);
    void sortBlock(std::size_t first, std::size_t last);
    // Merges the sorted neighbours [first, middle) and [middle, last).
    void merge(std::size_t first, std::size_t middle, std::size_t last);

    std::vector<Key> keys;
    std::vector<Key> spare; // the left part of a merge
    std::vector<Sprite*> given; // the sprites in the order given
};
