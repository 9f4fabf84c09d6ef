#pragma once

#include <cstddef>
#include <vector>

// One channel of samples from -1 to 1 at a rate in frames per second.
struct Wave {
    int rate;
    std::vector<float> samples;

    Wave(int rate, double seconds);
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The sample index of a time; times past the end give the size.
    std::size_t at(double seconds) const;
    // Adds another wave from a time on; what reaches past the end wraps to
    // the start when `wrap`, as a loop plays, and is cut otherwise.
    void mix(const Wave& other, double start, float gain = 1, bool wrap = false);
    // Scales the wave so that its loudest sample has this magnitude.
    void normalise(float peak);
    // The same sound at a lower rate, its highs filtered off first; a loop's
    // end runs on into its start.
    Wave resampled(int lowerRate, bool loop) const;
};
