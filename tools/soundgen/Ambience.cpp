/*
 * Builds two loops by laying calls or chirps over a bed of low-passed noise and scaling the sum to
 * a fixed peak. The joins hold because each layer closes on itself: the wind is filtered as a
 * loop, gains repeat a whole number of times, and bird calls wrap past the end.
 */
#include "Ambience.h"

#include "Synth.h"

#include <cmath>

namespace {

constexpr double twoPi = 6.283185307179586;

// Wind: noise low-passed as a loop, swelling once per loop.
Wave wind(uint64_t seed, double hertz)
{
    Wave wave = noise(ambienceRate, ambienceSeconds, seed);
    lowPass(&wave, hertz, true);
    lowPass(&wave, hertz, true);
    // The gain moves between 0.2 and 1.0 through one full sine cycle, so it ends where it began.
    modulate(&wave, [](double time) { return static_cast<float>(0.6 + 0.4 * std::sin(twoPi * time / ambienceSeconds)); });
    wave.normalise(1);
    return wave;
}

// A bird's call: a few quick rising whistles.
Wave birdCall(double lowHz, double highHz, int notes)
{
    const double note = 0.07;
    const double gap = 0.05;
    Wave call(ambienceRate, notes * (note + gap));
    for (int i = 0; i < notes; ++i) {
        Wave whistle = tone(ambienceRate, note, {{0, lowHz}, {note, highHz}}, {{1, 0.15f}});
        shape(&whistle, 0.01);
        call.mix(whistle, i * (note + gap), i == notes - 1 ? 0.7f : 1.0f);
    }
    return call;
}

// A cricket: a carrier pulsed in chirps of three, one chirp every `period`
// seconds, which must divide the loop.
Wave cricket(double hertz, double period, double offset)
{
    // The carrier needs a whole number of cycles per loop to meet its own start: 4400 Hz over 4 s
    // gives 17600.
    Wave wave = tone(ambienceRate, ambienceSeconds, {{0, hertz}});
    modulate(&wave, [period, offset](double time) {
        // Adding the loop length keeps the remainder positive before the offset: at time 0 with
        // offset 0.23 and period 0.8, 3.77 leaves 0.57, which is silent.
        const double inChirp = std::fmod(time - offset + ambienceSeconds, period);
        const double inPulse = std::fmod(inChirp, 0.03);
        return inChirp < 0.09 ? envelope(inPulse, 0.003, 0.018) : 0.0f;
    });
    return wave;
}

} // namespace

Wave dayAmbience()
{
    Wave wave(ambienceRate, ambienceSeconds);
    wave.mix(wind(61, 350), 0, 0.35f);
    const struct {
        double start;
        double lowHz;
        double highHz;
        int notes;
        float gain;
    } calls[] = {
        {0.3, 2900, 4100, 3, 0.5f}, {1.4, 3400, 4600, 2, 0.35f}, {2.2, 2600, 3700, 4, 0.45f},
        {3.3, 3600, 4800, 2, 0.3f}, {3.8, 3000, 4200, 3, 0.4f},
    };
    // Wrapping matters for the last call: it starts at 3.8 s and lasts 0.36 s, so 0.16 s lands at
    // the loop's start.
    for (const auto& call : calls)
        wave.mix(birdCall(call.lowHz, call.highHz, call.notes), call.start, call.gain, true);
    wave.normalise(0.5f);
    return wave;
}

Wave nightAmbience()
{
    Wave wave(ambienceRate, ambienceSeconds);
    wave.mix(wind(71, 200), 0, 0.25f);
    wave.mix(cricket(4400, 0.5, 0.0), 0, 0.3f);
    wave.mix(cricket(4900, 0.8, 0.23), 0, 0.22f);
    wave.normalise(0.4f);
    return wave;
}
