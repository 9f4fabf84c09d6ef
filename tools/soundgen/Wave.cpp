#include "Wave.h"

#include <algorithm>
#include <cmath>

Wave::Wave(int rate, double seconds) : rate(rate), samples(static_cast<size_t>(std::lround(seconds * rate)), 0.0f)
{
}

size_t Wave::at(double seconds) const
{
    return std::min(samples.size(), static_cast<size_t>(std::max(0L, std::lround(seconds * rate))));
}

void Wave::mix(const Wave& other, double start, float gain, bool wrap)
{
    const size_t first = at(start);
    for (size_t i = 0; i < other.samples.size(); ++i) {
        size_t to = first + i;
        if (to >= samples.size()) {
            if (!wrap)
                break;
            to %= samples.size();
        }
        samples[to] += gain * other.samples[i];
    }
}

void Wave::normalise(float peak)
{
    float loudest = 0;
    for (float sample : samples)
        loudest = std::max(loudest, std::fabs(sample));
    if (loudest > 0)
        for (float& sample : samples)
            sample *= peak / loudest;
}
