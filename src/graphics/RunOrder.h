#pragma once

#include "graphics/Sprite.h"

#include <utility>
#include <vector>

// Regroups sprites so that sprites of one texture follow one another and
// share a draw call. A sprite moves only past sprites it cannot touch: the
// window rectangles of two such sprites, a pixel wider on every side, do not
// meet, so they colour different pixels and their order cannot change the
// frame. Sprites that may overlap keep their order.
class RunOrder {
public:
    // The visible sprites of `sprites` (given in drawing order) in an order
    // that draws the same pixels, for a window of width by height pixels
    // under the view offset (viewX, viewY). Valid until the next call.
    const std::vector<const Sprite*>& arrange(const std::vector<Sprite*>& sprites, int viewX, int viewY, int width,
                                              int height);

private:
    struct CellRange {
        int left, right, bottom, top;
    };
    CellRange cellsOf(const Sprite& sprite, int viewX, int viewY) const;
    // The first run of the texture after run `floor` or at it; a new one at the
    // end when there is none.
    int runFor(unsigned texture, int floor);

    int columns = 0;
    int rows = 0;
    std::vector<int> lastRun; // per grid cell, the latest run drawing into it; -1 for none
    std::vector<int> spriteRun;
    std::vector<std::pair<unsigned, std::vector<int>>> textureRuns; // each texture's runs, in order
    std::size_t lastTexture = 0;
    std::vector<int> runStart;
    std::vector<const Sprite*> given; // the visible sprites in the order given
    std::vector<const Sprite*> order;
};
