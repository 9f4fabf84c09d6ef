// Sound: where an effect sounds from, the mixer's channels, and the sounds
// a game plays for what its creatures do. The mixer runs on SDL's dummy
// driver, which plays nowhere at the pace of a real device.

#include "UnitTestSupport.h"

#include "Synth.h"
#include "WavFile.h"
#include "rules/CheckData.h"
#include "sound/AudioDevice.h"
#include "sound/SoundPlacement.h"
#include "sound/SoundPlayer.h"
#include "world/WorldEvents.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

TEST(SoundPlacement, IsLouderNearTheMiddleAndLeansToItsSide)
{
    const struct {
        float dx;
        float dy;
        bool audible;
        float volume;
        float left;
        float right;
    } cases[] = {
        {0, 0, true, 1, 1, 1},
        // Full volume within a quarter of the window's larger side.
        {0, 200, true, 1, 1, 1},
        {-120, -160, true, 1, 1, 1.0f - 0.75f * 120 / 400},
        // Fading to nothing a window away, along any direction.
        {500, 0, true, 0.5f, 0.25f, 1},
        {0, -500, true, 0.5f, 1, 1},
        {-300, 400, true, 0.5f, 1, 0.4375f},
        {799, 0, true, 1.0f / 600, 0.25f, 1},
        {800, 0, false, 0, 0, 0},
        {0, 5000, false, 0, 0, 0},
        // At the window's edge and beyond, the other side keeps a quarter.
        {-400, 0, true, 2.0f / 3, 1, 0.25f},
        {std::numeric_limits<float>::quiet_NaN(), 0, false, 0, 0, 0},
        {std::numeric_limits<float>::infinity(), 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        const Placement placed = placeEffect(c.dx, c.dy, 800, 600);
        EXPECT_EQ(placed.audible, c.audible);
        EXPECT_NEAR(placed.volume, c.volume, 1e-5f);
        if (c.audible) {
            EXPECT_NEAR(placed.left, c.left, 1e-5f);
            EXPECT_NEAR(placed.right, c.right, 1e-5f);
        }
    }
    // A tall window reaches as far as it is high.
    EXPECT_TRUE(placeEffect(0, 700, 400, 800).audible);
    EXPECT_FALSE(placeEffect(700, 0, 800, 400).volume > placeEffect(0, 700, 400, 800).volume);
}

// The mixer on the dummy driver, and a tone of a second to play.
class SoundMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audioDevice().open()) << SDL_GetError();
        const std::string bytes = wavBytes(tone(22050, 1.0, {{0, 440}}));
        toneChunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(toneChunk, nullptr) << Mix_GetError();
    }

    void TearDown() override
    {
        audioDevice().close();
        Mix_FreeChunk(toneChunk);
    }

    // True once the mixer has raised the channel's volume, within a
    // deadline for a busy machine.
    static bool heard(int channel)
    {
        for (int waited = 0; waited < 5000 && Mix_Volume(channel, -1) == 0; waited += 5)
            SDL_Delay(5);
        return Mix_Volume(channel, -1) > 0;
    }

    static int effectChannelsPlaying()
    {
        int playing = 0;
        for (int channel = 0; channel < AudioDevice::effectChannels; ++channel)
            playing += Mix_Playing(channel);
        return playing;
    }

    Mix_Chunk* toneChunk = nullptr;
};

TEST_F(SoundMixerTest, AFloodOfEffectsTakesTheEffectChannelsAndNoMore)
{
    for (int i = 0; i < 1000; ++i)
        audioDevice().playEffect(toneChunk, 1, 1, 1);
    EXPECT_EQ(effectChannelsPlaying(), AudioDevice::effectChannels);
    EXPECT_EQ(audioDevice().effectsPlaying(), AudioDevice::effectChannels);
    EXPECT_EQ(Mix_Playing(-1), AudioDevice::effectChannels) << "the ambience's channels stay free";

    // Channels that end are free again.
    audioDevice().stopAll();
    EXPECT_EQ(audioDevice().effectsPlaying(), 0);
    audioDevice().playEffect(toneChunk, 1, 1, 1);
    EXPECT_EQ(effectChannelsPlaying(), 1);
}

TEST_F(SoundMixerTest, AmbienceCrossFadesToANewLoopAndKeepsTheOneThatPlays)
{
    audioDevice().crossFadeAmbience(toneChunk, 1, 500);
    // The loop takes one of the two channels after the effects' ones.
    const int first = Mix_GetChunk(AudioDevice::effectChannels) == toneChunk ? AudioDevice::effectChannels
                                                                              : AudioDevice::effectChannels + 1;
    const int second = 2 * AudioDevice::effectChannels + 1 - first;
    EXPECT_EQ(Mix_GetChunk(first), toneChunk);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_IN);
    audioDevice().crossFadeAmbience(toneChunk, 1, 500);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_IN) << "the same loop goes on";
    EXPECT_EQ(Mix_Playing(second), 0);

    // A loop that has been heard fades out; one whose fade-in has not begun
    // to sound stops at once.
    ASSERT_TRUE(heard(first));
    Mix_Chunk* other = Mix_QuickLoad_RAW(toneChunk->abuf, toneChunk->alen);
    audioDevice().crossFadeAmbience(other, 1, 500);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_OUT);
    EXPECT_EQ(Mix_FadingChannel(second), MIX_FADING_IN);
    EXPECT_EQ(Mix_GetChunk(second), other);
    audioDevice().crossFadeAmbience(toneChunk, 1, 500);
    EXPECT_TRUE(Mix_Playing(second) == 0 || Mix_FadingChannel(second) == MIX_FADING_OUT);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_IN);
    ASSERT_TRUE(heard(first));
    audioDevice().crossFadeAmbience(nullptr, 1, 500);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_OUT);
    EXPECT_EQ(audioDevice().effectsPlaying(), 0);
    audioDevice().stopAll();
    Mix_FreeChunk(other);
}

// A game's sound player with creatures of the unit fixture, whose sounds
// are the tone; the view's middle is (400, 300).
class SoundPlayerTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audioDevice().open()) << SDL_GetError();
        settings.sounds_path = folder.path() + "/sounds/";
        settings.master_volume = 1;
        settings.effects_volume = 1;
        folder.write("sounds/tone.wav", wavBytes(tone(22050, 1.0, {{0, 440}})));
        definition("entity", "ut-beast")["sounds"] =
            "{ hit = 'tone.wav', attack = 'tone.wav', step = 'tone.wav', death = 'missing.wav' }";
        defineLike("entity", "ut-other", "ut-beast")["sounds"] = "{ hit = 'missing.wav' }";
        // A plant of the same name has no sounds all the same.
        define("plant", "ut-beast", {{"hp", "20"}, {"width", "16"}, {"height", "16"}});
        pickOnly("entity", "ut-beast");
        pickOnly("plant", "ut-beast");
        loadDefinitions();
    }

    void TearDown() override
    {
        audioDevice().close();
        UnitFixture::TearDown();
    }

    static void tell(SoundPlayer& sounds, WorldEventKind kind, unsigned unit, unsigned other = 0)
    {
        sounds.onWorldEvent({kind, unit, other});
    }
};

TEST_F(SoundPlayerTest, PlaysWhatACreatureDoesWhereItStandsAndReportsAMissingFileOnce)
{
    SoundPlayer sounds;
    EXPECT_EQ(printed([&] { sounds.load(); }),
              "3: Sound file " + settings.sounds_path + "missing.wav of creature ut-beast: No such file or directory; "
              "it stays silent.\n");
    const unsigned near = make(2, 420, 300)->unitId();
    const unsigned other = make(2, 380, 300)->unitId();
    const unsigned far = make(2, 400 + 900, 300)->unitId();
    const unsigned plant = make(3, 400, 300)->unitId();

    // A hit: the attacker's swing and the victim's cry.
    tell(sounds, WorldEventKind::hit, near, other);
    EXPECT_EQ(Mix_Playing(-1), 2);
    tell(sounds, WorldEventKind::step, far);
    tell(sounds, WorldEventKind::step, 999);
    tell(sounds, WorldEventKind::death, near);
    tell(sounds, WorldEventKind::hit, plant, near);
    tell(sounds, WorldEventKind::eat, near, plant);
    EXPECT_EQ(Mix_Playing(-1), 3) << "only the plant's victim cries";

    for (int i = 0; i < 1000; ++i)
        tell(sounds, WorldEventKind::attackMissed, near);
    EXPECT_EQ(Mix_Playing(-1), AudioDevice::effectChannels);
}

TEST_F(SoundPlayerTest, WithoutADeviceLoadsAndPlaysNothing)
{
    audioDevice().close();
    SoundPlayer sounds;
    EXPECT_EQ(printed([&] { sounds.load(); }), "");
    ASSERT_TRUE(audioDevice().open());
    tell(sounds, WorldEventKind::attackMissed, make(2, 400, 300)->unitId());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A reload checks the data while the game plays: the check decodes into the
// game's open output and leaves it open, sounds playing on.
TEST_F(SoundPlayerTest, TheDataCheckOfARunningGameLeavesItsOutputPlaying)
{
    SoundPlayer sounds;
    sounds.load();
    tell(sounds, WorldEventKind::attackMissed, make(2, 400, 300)->unitId());
    Report report;
    CheckData data(report);
    checkSounds(data);
    EXPECT_TRUE(audioDevice().isOpen());
    EXPECT_EQ(Mix_Playing(-1), 1);
    bool missing = false;
    for (const std::string& line : report.lines())
        missing = missing || line.find("missing.wav of creature `ut-other` for `hit` cannot be loaded") != std::string::npos;
    EXPECT_TRUE(missing) << "the files are still checked";
}

TEST_F(SoundPlayerTest, AGameThatGoesStopsWhatItPlays)
{
    {
        SoundPlayer sounds;
        sounds.load();
        tell(sounds, WorldEventKind::attackMissed, make(2, 400, 300)->unitId());
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
