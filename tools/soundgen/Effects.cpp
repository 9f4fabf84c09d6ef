#include "Effects.h"

#include "Synth.h"

#include <cmath>

namespace {

constexpr double twoPi = 6.283185307179586;

// A burst of filtered noise that starts at once and dies away.
Wave burst(double seconds, uint64_t seed, double lowHz, double highHz)
{
    Wave wave = noise(effectRate, seconds, seed);
    // Twice, for a steeper slope: one pass leaves a hiss.
    lowPass(&wave, highHz);
    lowPass(&wave, highHz);
    if (lowHz > 0)
        highPass(&wave, lowHz);
    shape(&wave, 0.002);
    wave.normalise(1);
    return wave;
}

} // namespace

Wave hitSound()
{
    Wave wave(effectRate, 0.16);
    Wave body = tone(effectRate, 0.16, {{0, 140}, {0.16, 55}});
    shape(&body, 0.002);
    wave.mix(body, 0, 0.8f);
    wave.mix(burst(0.045, 11, 0, 1500), 0, 0.5f);
    wave.normalise(0.85f);
    return wave;
}

Wave shellHitSound()
{
    Wave wave(effectRate, 0.12);
    Wave ring = tone(effectRate, 0.12, {{0, 1900}, {0.12, 1500}}, {{1, 0.4f, 0.2f}});
    shape(&ring, 0.001);
    wave.mix(ring, 0, 0.4f);
    wave.mix(burst(0.03, 12, 1200, 6000), 0, 0.8f);
    wave.normalise(0.75f);
    return wave;
}

Wave swingSound()
{
    Wave wave = noise(effectRate, 0.18, 21);
    // The cut-off rises and falls with the blade's speed.
    lowPass(&wave, [](double time) { return 500 + 3500 * std::sin(twoPi * time / 0.36); });
    highPass(&wave, 300);
    modulate(&wave, [](double time) { return static_cast<float>(std::pow(std::sin(twoPi * time / 0.36), 2)); });
    wave.normalise(0.5f);
    return wave;
}

Wave stepSound()
{
    Wave wave(effectRate, 0.08);
    Wave thump = tone(effectRate, 0.08, {{0, 90}, {0.08, 60}});
    shape(&thump, 0.003);
    wave.mix(thump, 0, 0.6f);
    wave.mix(burst(0.06, 31, 0, 450), 0, 0.7f);
    // Quiet: every walker in view steps several times a second.
    wave.normalise(0.3f);
    return wave;
}

Wave eatSound()
{
    Wave wave(effectRate, 0.32);
    uint64_t seed = 41;
    for (double start : {0.0, 0.11, 0.21}) {
        Wave crunch = noise(effectRate, 0.06, seed++);
        // Crackle: the noise kept whole only where it peaks, in short grains.
        for (float& sample : crunch.samples)
            sample *= std::fabs(sample) > 0.55f ? 1.0f : 0.15f;
        lowPass(&crunch, 3200);
        highPass(&crunch, 900);
        shape(&crunch, 0.003);
        wave.mix(crunch, start, start == 0.0 ? 1.0f : 0.8f);
    }
    wave.normalise(0.6f);
    return wave;
}

Wave heroDeathSound()
{
    Wave wave = tone(effectRate, 0.7, {{0, 230}, {0.15, 210}, {0.7, 105}},
                     {{1, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f}, 0.015f, 5.5f});
    lowPass(&wave, 1800);
    shape(&wave, 0.04);
    wave.normalise(0.7f);
    return wave;
}

Wave wolfDeathSound()
{
    Wave wave = tone(effectRate, 1.0, {{0, 620}, {0.2, 920}, {0.45, 760}, {1.0, 380}},
                     {{1, 0.3f, 0.1f}, 0.02f, 6.0f});
    modulate(&wave, [](double time) { return envelope(time, 0.05, 1.0) * (time < 0.12 ? 1.0f : 0.85f); });
    wave.normalise(0.7f);
    return wave;
}

Wave boarDeathSound()
{
    Wave wave = tone(effectRate, 0.7, {{0, 170}, {0.3, 430}, {0.7, 150}},
                     {{1, 0.8f, 0.6f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f}, 0.03f, 9.0f});
    // Roughness: the voice shakes with a slow noise.
    Wave shake = noise(effectRate, 0.7, 51);
    lowPass(&shake, 60);
    shake.normalise(1);
    for (size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] *= 0.65f + 0.35f * shake.samples[i];
    lowPass(&wave, 2500);
    shape(&wave, 0.03);
    wave.normalise(0.75f);
    return wave;
}

Wave beetleDeathSound()
{
    Wave wave = tone(effectRate, 0.4, {{0, 2600}, {0.4, 900}});
    // Clicks: the chitter sounds forty times a second in short grains.
    modulate(&wave, [](double time) { return std::fmod(time * 40.0, 1.0) < 0.35 ? 1.0f : 0.0f; });
    lowPass(&wave, 5000);
    shape(&wave, 0.005);
    wave.normalise(0.5f);
    return wave;
}
