#pragma once

#include "Diamond.h"

#include <cstdint>
#include <vector>

// Smooth value noise that repeats once per map cell, so a field of equal
// tiles joins without seams. The coarsest layer has `cells` noise cells
// along each grid axis of a tile; every further layer is twice as fine and
// half as strong.
class PeriodicNoise {
public:
    PeriodicNoise(uint64_t seed, int cells, int layers);

    // In [0, 1].
    float at(LatticePoint point) const;

private:
    struct Layer {
        int cells;
        std::vector<float> values;
    };

    static float sample(const Layer& layer, float a, float b);

    std::vector<Layer> layers;
};
