/*
 * Builds smooth noise from grids of random values. The constructor fills one square grid per
 * layer, sample blends the four values around a point, and at averages the layers by weight.
 */
#include "Noise.h"

#include "Random.h"

#include <cmath>

PeriodicNoise::PeriodicNoise(uint64_t seed, int cells, int layerCount)
{
    Random random(seed);
    for (int i = 0; i < layerCount; ++i, cells *= 2) {
        // Four cells and three layers give grids 4, 8 and 16 cells wide.
        Layer layer{cells, std::vector<float>(static_cast<size_t>(cells * cells))};
        for (float& value : layer.values)
            value = random.unit();
        layers.push_back(layer);
    }
}

float PeriodicNoise::sample(const Layer& layer, float a, float b)
{
    const float u = a * layer.cells;
    const float v = b * layer.cells;
    const float fu = std::floor(u);
    const float fv = std::floor(v);
    const auto wrap = [&](float cell) {
        const int n = layer.cells;
        // A C++ remainder keeps its sign, so n is added before the second one: with 4 cells, -1
        // becomes 3, the cell at the opposite edge.
        return ((static_cast<int>(cell) % n) + n) % n;
    };
    const int u0 = wrap(fu);
    const int v0 = wrap(fv);
    const int u1 = (u0 + 1) % layer.cells;
    const int v1 = (v0 + 1) % layer.cells;
    const auto value = [&](int i, int j) { return layer.values[static_cast<size_t>(j * layer.cells + i)]; };
    // Level at both ends, so no crease shows where cells meet.
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tu = smooth(u - fu);
    const float tv = smooth(v - fv);
    const float low = value(u0, v0) + (value(u1, v0) - value(u0, v0)) * tu;
    const float high = value(u0, v1) + (value(u1, v1) - value(u0, v1)) * tu;
    return low + (high - low) * tv;
}

float PeriodicNoise::at(LatticePoint point) const
{
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (const Layer& layer : layers) {
        sum += sample(layer, point.a, point.b) * weight;
        total += weight;
        weight /= 2;
    }
    // Three layers weigh 1.75 together; dividing by that keeps the result in range.
    return total > 0 ? sum / total : 0;
}
