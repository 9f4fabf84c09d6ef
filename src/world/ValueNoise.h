#pragma once

#include <cstdint>
#include <vector>

// A hash of a seed and a grid position, even over [0, 1). The same
// arguments give the same value in every run, whatever was asked before.
double cellHash(std::uint64_t seed, std::int64_t x, std::int64_t y);

// Smooth noise over the plane, even over [0, 1): a few octaves of values
// hashed at the points of a unit lattice and blended between them, then
// mapped through their own measured distribution so that each share of the
// range covers that share of the plane. Patches are about one unit across.
// A pure function of the seed and the point: it never draws from rand().
class ValueNoise {
public:
    explicit ValueNoise(std::uint64_t seed);

    double at(double x, double y) const;

private:
    // The octaves summed, between 0 and 1 but bunched toward the middle.
    double raw(double x, double y) const;

    std::uint64_t seed;
    // Raw values at even steps of their distribution, lowest first.
    std::vector<double> quantiles;
};
