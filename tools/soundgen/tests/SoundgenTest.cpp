// Checks the synthesised sounds: short, unclipped effects, loops that join
// without a click, the same at the page's lower rate, and committed files
// that are what the generator makes.

#include "SoundFiles.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string soundsFolder = std::string(SOUNDGEN_DATA_DIR) + "/sounds";

float peak(const Wave& wave)
{
    float loudest = 0;
    for (float sample : wave.samples)
        loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

// The mean step from one sample to the next.
float meanStep(const Wave& wave)
{
    double sum = 0;
    for (size_t i = 1; i < wave.samples.size(); ++i)
        sum += std::fabs(wave.samples[i] - wave.samples[i - 1]);
    return static_cast<float>(sum / static_cast<double>(wave.samples.size() - 1));
}

} // namespace

TEST(SoundgenSounds, EffectsAreShortAndLoopsJoinWithoutAClick)
{
    for (const SoundFile& file : soundFiles()) {
        SCOPED_TRACE(file.name);
        const Wave wave = file.make();
        ASSERT_GT(wave.samples.size(), 1u);
        // Heard, and not clipped when the mixer adds a few at once.
        EXPECT_GT(peak(wave), 0.2f);
        EXPECT_LE(peak(wave), 0.85f);
        if (!file.loop) {
            EXPECT_LT(wave.seconds(), 1.5) << "effects overlap on few channels";
            // An effect ends in silence, not in a cut.
            EXPECT_LT(std::fabs(wave.samples.back()), 0.01f);
            continue;
        }
        EXPECT_GE(wave.seconds(), 3.0);
        EXPECT_LE(wave.seconds(), 8.0);
        // Played round and round, the end leads into the start like any
        // two neighbouring samples.
        EXPECT_LT(std::fabs(wave.samples.front() - wave.samples.back()), 4 * meanStep(wave));
    }
}

TEST(SoundgenSounds, AtALowerRateTheSoundsLastAsLongAndLoopsStillJoin)
{
    for (const SoundFile& file : soundFiles()) {
        SCOPED_TRACE(file.name);
        const Wave wave = file.make();
        const Wave lower = wave.resampled(wave.rate / 2, file.loop);
        EXPECT_EQ(lower.rate, wave.rate / 2);
        EXPECT_NEAR(lower.seconds(), wave.seconds(), 1.0 / lower.rate);
        // The filter takes the highs, not the sound.
        EXPECT_GT(peak(lower), 0.5f * peak(wave));
        EXPECT_LE(peak(lower), peak(wave));
        if (file.loop)
            EXPECT_LT(std::fabs(lower.samples.front() - lower.samples.back()), 4 * meanStep(lower));
        else
            EXPECT_LT(std::fabs(lower.samples.back()), 0.01f);
    }
}

TEST(SoundgenFiles, CommittedSoundsAreWhatTheGeneratorMakes)
{
    for (const SoundFile& file : soundFiles()) {
        SCOPED_TRACE(file.name);
        std::ifstream in(soundsFolder + "/" + file.name, std::ios::binary);
        ASSERT_TRUE(in) << "run the build target \"sounds\" and commit the files it writes";
        const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(committed == wavBytes(file.make()))
            << "run the build target \"sounds\" and commit the files it writes";
    }
}
