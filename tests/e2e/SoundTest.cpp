// The game's sound as it leaves the mixer: SDL's disk driver writes the
// mixed output to a file, 16-bit stereo at 44.1 kHz, at about the pace of a
// sound card. A hit by the real space key is heard soon after the key and
// from the creature's side; the mute key silences everything until pressed
// again; with sound switched off no audio is opened at all.
#include "GameFolder.h"
#include "GameProcess.h"
#include "KeyInput.h"

#include "Synth.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t framesPerSecond = 44100;
// 10 ms of output.
constexpr std::size_t window = framesPerSecond / 100;
// Well above nothing, well below the test sounds.
constexpr double loud = 500;

const char* const soundSettings = "sound_on = 1, sounds_path = \"data/sounds/\", master_volume = 1, "
                                  "effects_volume = 1, ambience_volume = 1,\n";

// The player at the middle of the view, with a creature 30 pixels to its
// right, within the player's reach, whose cry when hit is the tone. The
// creature stands still; its blows back make no sound.
const char* const playerDefinitions = R"(
entity = { walker = { meeting = 0, name = "walker", image = "default.png", width = 32, height = 32,
                      imagecols = 1, imagerows = 1, hp = 10, speed = 0, damage = 1 },
           player = { name = "walker", meeting = 1 } }
)";
const char* const creatureDefinitions = R"(
entity = { player = { name = "walker", meeting = 0 },
           target = { meeting = 1, name = "target", image = "default.png", width = 32, height = 32,
                      imagecols = 1, imagerows = 1, hp = 1000, speed = 0, damage = 1,
                      sounds = { hit = "tone.wav" } } }
)";
const char* const unitScript = "LoadConfig('data/defs/walker.player')\n"
                               "SetCameraTarget(CreateUnit(1, 0, 0))\n"
                               "LoadConfig('data/defs/target.units')\n"
                               "CreateUnit(2, 30, 0)\n";

// Samples of the mixer's output, left and right in turn, as far as the
// file has grown.
class MixedOutput {
public:
    explicit MixedOutput(std::string path) : path(std::move(path)) {}

    bool exists() const { return std::ifstream(path).good(); }
    std::size_t frames()
    {
        read();
        return samples.size() / 2;
    }
    // The first frame of the first 10 ms from `from` on in which either
    // side is loud, or none.
    std::size_t firstLoud(std::size_t from)
    {
        read();
        for (std::size_t start = from; start + window <= frames(); start += window)
            for (int side = 0; side < 2; ++side)
                if (rms(start, side) > loud)
                    return start;
        return none;
    }
    // The largest magnitude of a side over the frames.
    int peak(std::size_t from, std::size_t to, int side) const
    {
        int largest = 0;
        for (std::size_t frame = from; frame < to && frame < samples.size() / 2; ++frame)
            largest = std::max(largest, std::abs(static_cast<int>(samples[2 * frame + side])));
        return largest;
    }
    // True once the output reaches that frame, within a deadline; the game
    // must keep running meanwhile.
    bool waitFor(GameProcess& game, std::size_t frame)
    {
        for (int tries = 0; tries < 600 && frames() < frame; ++tries)
            if (!game.keepsRunningFor(50))
                return false;
        return frames() >= frame;
    }

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

private:
    void read()
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(samples.size() * 2));
        char buffer[8192];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            pending.append(buffer, static_cast<std::size_t>(in.gcount()));
            in.clear();
            if (in.gcount() < static_cast<std::streamsize>(sizeof buffer))
                break;
        }
        // Whole frames only: the driver may be writing the rest.
        const std::size_t whole = pending.size() / 4 * 4;
        for (std::size_t i = 0; i < whole; i += 2)
            samples.push_back(static_cast<int16_t>(static_cast<unsigned char>(pending[i]) |
                                                   static_cast<unsigned char>(pending[i + 1]) << 8));
        pending.erase(0, whole);
    }

    double rms(std::size_t start, int side) const
    {
        double sum = 0;
        for (std::size_t frame = start; frame < start + window; ++frame)
            sum += std::pow(static_cast<double>(samples[2 * frame + side]), 2);
        return std::sqrt(sum / window);
    }

    std::string path;
    std::vector<int16_t> samples;
    std::string pending;
};

class Sound : public ::testing::Test {
protected:
    // The game of the player and the creature, its output going to a file.
    void SetUp() override
    {
        folder.write("data/defs/world.config",
                     "tiles = { [\"1\"] = { name = \"1\", image = \"default.png\", passability = 1 } }\n"
                     "bindings = { game = { keys = { space = 'attack', m = 'mute', esc = 'exit' } } }\n");
        folder.write("data/defs/walker.player", playerDefinitions);
        folder.write("data/defs/target.units", creatureDefinitions);
        Wave toneWave = tone(44100, 0.3, {{0, 1000}});
        toneWave.normalise(0.5f);
        folder.write("data/sounds/tone.wav", wavBytes(toneWave));
        // 300 whole cycles: a loop without a seam.
        Wave hum = tone(44100, 1.0, {{0, 300}});
        hum.normalise(0.5f);
        folder.write("data/sounds/hum.wav", wavBytes(hum));
        game.setVariable("SDL_AUDIODRIVER", "disk");
        game.setVariable("SDL_DISKAUDIOFILE", folder.full("mixed.raw"));
        // About the length of a buffer: the file grows as fast as a sound
        // card plays.
        game.setVariable("SDL_DISKAUDIODELAY", "11");
    }

    void startGame(const std::string& settings)
    {
        folder.writeMinimalGame(settings);
        folder.write("data/scripts/init.lua", unitScript);
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
        waitBeforeKeys();
    }

    void exitWithEscape()
    {
        ASSERT_TRUE(sendKeys(game, "key", "Escape"));
        ASSERT_TRUE(game.waitForExit()) << game.report();
        EXPECT_EQ(game.exitCode(), 0) << game.report();
    }

    GameFolder folder;
    GameProcess game{folder.path()};
    MixedOutput output{folder.full("mixed.raw")};
};

TEST_F(Sound, AHitIsHeardSoonAfterTheKeyFromTheCreaturesSide)
{
    ASSERT_NO_FATAL_FAILURE(startGame(soundSettings));
    EXPECT_NE(game.output().find("1: Sound: driver disk, 44100 Hz, 16-bit, 2 channels.\n"), std::string::npos)
        << game.report();
    ASSERT_TRUE(output.waitFor(game, framesPerSecond / 10)) << game.report();
    // Nothing has sounded before the key; what the file holds was mixed before it.
    const std::size_t pressed = output.frames();
    ASSERT_EQ(output.firstLoud(0), MixedOutput::none);
    ASSERT_TRUE(sendKeys(game, "key", "space"));

    std::size_t heard = MixedOutput::none;
    for (int tries = 0; tries < 100 && heard == MixedOutput::none; ++tries) {
        ASSERT_TRUE(game.keepsRunningFor(50)) << game.report();
        heard = output.firstLoud(0);
    }
    ASSERT_NE(heard, MixedOutput::none) << "no hit heard\n" << game.report();
    EXPECT_GE(heard, pressed);
    // The key's way through the X server and the game's next pass, then a
    // buffer or two: half a second is plenty, even for a sanitizer build.
    EXPECT_LT(heard - pressed, framesPerSecond / 2) << "heard " << heard - pressed << " frames after the key";

    // The creature stands 30 pixels right of the middle: at full volume on
    // the right, a little less on the left.
    ASSERT_TRUE(output.waitFor(game, heard + framesPerSecond / 2));
    const int right = output.peak(heard, heard + framesPerSecond / 2, 1);
    const int left = output.peak(heard, heard + framesPerSecond / 2, 0);
    EXPECT_NEAR(right, 16384, 200);
    EXPECT_NEAR(static_cast<double>(left) / right, 1 - 0.75 * 30 / 400, 0.01);
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
}

TEST_F(Sound, MuteSilencesTheAmbienceAndTheHitsUntilPressedAgain)
{
    ASSERT_NO_FATAL_FAILURE(startGame(std::string(soundSettings) +
                                      "ambience = { Morning = \"hum.wav\", Noon = \"hum.wav\" },\n"));
    ASSERT_TRUE(output.waitFor(game, framesPerSecond / 10)) << game.report();
    const std::size_t begun = output.frames();
    // The ambience fades in.
    ASSERT_TRUE(output.waitFor(game, begun + framesPerSecond));
    ASSERT_NE(output.firstLoud(begun), MixedOutput::none) << game.report();

    ASSERT_TRUE(sendKeys(game, "key", "m"));
    ASSERT_TRUE(game.waitForOutput("2: Sound muted.\n")) << game.report();
    // A buffer mixed before the key may still be on its way to the file.
    const std::size_t muted = output.frames() + 2 * 512;
    ASSERT_TRUE(sendKeys(game, "key", "space"));
    ASSERT_TRUE(output.waitFor(game, muted + framesPerSecond)) << game.report();
    EXPECT_EQ(output.peak(muted, output.frames(), 0), 0);
    EXPECT_EQ(output.peak(muted, output.frames(), 1), 0);

    ASSERT_TRUE(sendKeys(game, "key", "m"));
    ASSERT_TRUE(game.waitForOutput("2: Sound unmuted.\n")) << game.report();
    const std::size_t unmuted = output.frames();
    ASSERT_TRUE(output.waitFor(game, unmuted + framesPerSecond / 2));
    EXPECT_NE(output.firstLoud(unmuted), MixedOutput::none) << "the ambience went on";
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
}

// The shipped settings switch sound on; without that no audio is opened.
TEST_F(Sound, SwitchedOffOpensNoAudioAndSaysNothingOfIt)
{
    ASSERT_NO_FATAL_FAILURE(startGame("sound_on = 0, sounds_path = \"data/sounds/\", master_volume = 1,\n"));
    ASSERT_TRUE(sendKeys(game, "key", "space"));
    ASSERT_TRUE(sendKeys(game, "key", "m"));
    EXPECT_TRUE(game.keepsRunningFor(1000)) << game.report();
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
    EXPECT_FALSE(output.exists());
    EXPECT_EQ(game.output().find("Sound"), std::string::npos) << game.report();
}

} // namespace
