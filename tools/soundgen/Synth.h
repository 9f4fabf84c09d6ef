#pragma once

#include "Wave.h"

#include <cstdint>
#include <functional>
#include <vector>

// The building blocks of the sounds: tones, noise, filters and envelopes.

// A point the pitch of a tone passes through; between points it glides
// evenly in octaves.
struct PitchPoint {
    double time;
    double hertz;
};

struct Timbre {
    // Strengths of the fundamental and its overtones, in order.
    std::vector<float> harmonics = {1};
    // Vibrato: its depth as a share of the pitch, and its rate in hertz.
    float vibratoDepth = 0;
    float vibratoRate = 0;
};

Wave tone(int rate, double seconds, const std::vector<PitchPoint>& pitch, const Timbre& timbre = {});
// White noise, the same for the same seed.
Wave noise(int rate, double seconds, uint64_t seed);

// One-pole filters at a cut-off that may change with the time. A loop is
// filtered as it plays, its end running on into its start, so that it
// joins without a click.
void lowPass(Wave* wave, const std::function<double(double)>& hertzAt, bool loop = false);
void lowPass(Wave* wave, double hertz, bool loop = false);
void highPass(Wave* wave, double hertz);

// From 0 to 1: rises over `attack` seconds, then falls away to 0 at `length`.
float envelope(double time, double attack, double length);
// Multiplies the wave by the envelope over its whole length.
void shape(Wave* wave, double attack);
// Multiplies each sample by a gain that changes with the time.
void modulate(Wave* wave, const std::function<float(double)>& gainAt);
