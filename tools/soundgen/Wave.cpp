/*
 * Holds the sample arithmetic that the sounds are assembled with: placing one wave into another,
 * scaling to a peak and lowering the rate. Mixing does not limit its sums, so normalising belongs
 * after the last mix.
 */
#include "Wave.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>

Wave::Wave(int rate, double seconds) : rate(rate), samples(static_cast<size_t>(std::lround(seconds * rate)), 0.0f)
{
}

size_t Wave::at(double seconds) const
{
    // Negative times become 0 before the cast, which would otherwise turn them into huge indices.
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
            // A remainder rather than one subtraction, so a longer wave can go round several
            // times.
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
    // A silent wave stays as it is, avoiding a division by zero.
    if (loudest > 0)
        for (float& sample : samples)
            sample *= peak / loudest;
}

Wave Wave::resampled(int lowerRate, bool loop) const
{
    Wave filtered = *this;
    // Two passes take more off above the new rate's highest tone, which
    // would come back as a lower one.
    for (int pass = 0; pass < 2; ++pass)
        lowPass(&filtered, 0.4 * lowerRate, loop);
    Wave out(lowerRate, seconds());
    // From 44100 to 16000 the step is 2.75625, so output sample 1 lies about 0.756 of the way from
    // input sample 2 to 3.
    const double step = static_cast<double>(rate) / lowerRate;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double from = static_cast<double>(i) * step;
        const size_t before = static_cast<size_t>(from);
        // Past the last sample a loop blends towards its first one, while other sounds hold the
        // last.
        const size_t after = before + 1 < samples.size() ? before + 1 : (loop ? 0 : before);
        const float share = static_cast<float>(from - static_cast<double>(before));
        out.samples[i] = filtered.samples[before] + share * (filtered.samples[after] - filtered.samples[before]);
    }
    return out;
}
