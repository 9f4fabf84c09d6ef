#include "world/ValueNoise.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t mixed(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

double smoothStep(double t)
{
    return t * t * (3 - 2 * t);
}

// One octave: lattice values blended with a smooth step along both axes.
double lattice(std::uint64_t seed, double x, double y)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = smoothStep(x - fx);
    const double ty = smoothStep(y - fy);
    const double bottom = cellHash(seed, ix, iy) + (cellHash(seed, ix + 1, iy) - cellHash(seed, ix, iy)) * tx;
    const double top = cellHash(seed, ix, iy + 1) + (cellHash(seed, ix + 1, iy + 1) - cellHash(seed, ix, iy + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

const int octaves = 3;
// Each octave is turned against the one before, so that no lattice axis
// shows through the sum as a straight edge.
const double turnCos = 0.8253356149096783; // cos(0.6)
const double turnSin = 0.5646424733950354; // sin(0.6)

// The distribution is measured on this many points spread over a square
// this many units a side, and kept at this many steps.
const int samples = 16384;
const double sampledSide = 2048;
const int steps = 256;

} // namespace

double cellHash(std::uint64_t seed, std::int64_t x, std::int64_t y)
{
    // One strong mix of the three, spread apart by large odd factors.
    const std::uint64_t value = mixed(seed + static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15ULL +
                                      static_cast<std::uint64_t>(y) * 0xc2b2ae3d27d4eb4fULL);
    return static_cast<double>(value >> 11) * 0x1p-53;
}

ValueNoise::ValueNoise(std::uint64_t seed) : seed(mixed(seed))
{
    std::vector<double> values(samples);
    for (int i = 0; i < samples; ++i)
        values[i] = raw(cellHash(this->seed + 1, i, 0) * sampledSide, cellHash(this->seed + 2, i, 0) * sampledSide);
    std::sort(values.begin(), values.end());
    quantiles.resize(steps + 1);
    for (int k = 0; k <= steps; ++k)
        quantiles[k] = values[std::min(samples - 1, k * samples / steps)];
}

double ValueNoise::raw(double x, double y) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * lattice(seed + static_cast<std::uint64_t>(octave), x, y);
        total += weight;
        weight /= 2;
        const double turnedX = 2 * (x * turnCos - y * turnSin);
        y = 2 * (x * turnSin + y * turnCos);
        x = turnedX;
    }
    return sum / total;
}

double ValueNoise::at(double x, double y) const
{
    const double value = raw(x, y);
    const auto above = std::upper_bound(quantiles.begin(), quantiles.end(), value);
    if (above == quantiles.begin())
        return 0;
    if (above == quantiles.end())
        return std::nextafter(1.0, 0.0);
    const double low = *(above - 1);
    const double step = static_cast<double>(above - quantiles.begin() - 1);
    const double within = *above > low ? (value - low) / (*above - low) : 0;
    return std::min((step + within) / steps, std::nextafter(1.0, 0.0));
}
