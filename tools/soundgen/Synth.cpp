/*
 * Generates raw tones and noise, then reshapes waves in place with filters and gains. Both gain
 * shaping and filtering read a time from the sample index, so curves are written in seconds
 * whatever the rate. The constant low-pass, the high-pass and the envelope shaping all reduce to
 * the time-varying low-pass or to the modulation.
 */
#include "Synth.h"

#include "../artgen/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double twoPi = 6.283185307179586;

double pitchAt(const std::vector<PitchPoint>& pitch, double time)
{
    // The list must hold at least one point, in time order. Before the first point and after the
    // last the pitch holds still.
    if (time <= pitch.front().time)
        return pitch.front().hertz;
    for (size_t i = 1; i < pitch.size(); ++i) {
        const PitchPoint& from = pitch[i - 1];
        const PitchPoint& to = pitch[i];
        // Interpolates by ratio, so pitches must be above zero: halfway from 140 to 55 Hz gives
        // about 87.7, not 97.5. Time is already past the earlier point here, so the divisor is
        // never zero.
        if (time <= to.time)
            return from.hertz * std::pow(to.hertz / from.hertz, (time - from.time) / (to.time - from.time));
    }
    return pitch.back().hertz;
}

// The share of the input a one-pole low-pass takes in at each sample.
float lowPassShare(double hertz, int rate)
{
    // Grows from 0 towards 1 with the cut-off: 350 Hz at 44100 gives about 0.049.
    return static_cast<float>(1.0 - std::exp(-twoPi * hertz / rate));
}

} // namespace

Wave tone(int rate, double seconds, const std::vector<PitchPoint>& pitch, const Timbre& timbre)
{
    Wave wave(rate, seconds);
    double phase = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        const double vibrato = 1.0 + timbre.vibratoDepth * std::sin(twoPi * timbre.vibratoRate * time);
        // The phase is accumulated rather than computed from the time, so a changing pitch bends
        // the wave without a jump.
        phase += twoPi * pitchAt(pitch, time) * vibrato / rate;
        double sum = 0;
        // The strengths are summed unscaled, so a rich timbre can exceed 1 until the caller
        // normalises it.
        for (size_t h = 0; h < timbre.harmonics.size(); ++h)
            sum += timbre.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        wave.samples[i] = static_cast<float>(sum);
    }
    return wave;
}

Wave noise(int rate, double seconds, uint64_t seed)
{
    Wave wave(rate, seconds);
    Random random(seed);
    for (float& sample : wave.samples)
        sample = random.range(-1, 1);
    return wave;
}

void lowPass(Wave* wave, const std::function<double(double)>& hertzAt, bool loop)
{
    float state = 0;
    // A loop runs through once to reach the state its end leaves, then again
    // from there; the first run's output is dropped.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
        for (size_t i = 0; i < wave->samples.size(); ++i) {
            const float share = lowPassShare(hertzAt(static_cast<double>(i) / wave->rate), wave->rate);
            const float output = state + share * (wave->samples[i] - state);
            if (pass == 1)
                wave->samples[i] = output;
            state = output;
        }
    }
}

void lowPass(Wave* wave, double hertz, bool loop)
{
    lowPass(wave, [hertz](double) { return hertz; }, loop);
}

void highPass(Wave* wave, double hertz)
{
    // The low-pass overwrites the wave, so the input is kept: subtracting the lows from it leaves
    // the highs.
    const std::vector<float> input = wave->samples;
    lowPass(wave, hertz);
    for (size_t i = 0; i < input.size(); ++i)
        wave->samples[i] = input[i] - wave->samples[i];
}

float envelope(double time, double attack, double length)
{
    if (time < 0 || time >= length)
        return 0;
    if (time < attack)
        return static_cast<float>(time / attack);
    // Squared for a fast early fall: halfway through the decay the gain is 0.25. The returns above
    // also keep both divisions from a zero divisor.
    const double left = 1.0 - (time - attack) / (length - attack);
    return static_cast<float>(left * left);
}

void shape(Wave* wave, double attack)
{
    const double length = wave->seconds();
    modulate(wave, [attack, length](double time) { return envelope(time, attack, length); });
}

void modulate(Wave* wave, const std::function<float(double)>& gainAt)
{
    for (size_t i = 0; i < wave->samples.size(); ++i)
        wave->samples[i] *= gainAt(static_cast<double>(i) / wave->rate);
}
