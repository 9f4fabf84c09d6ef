// recording_benchmark: what recording costs a pass of the main loop. It
// starts the game as shipped and runs passes of 16 ms with a key pressed or
// released every 30 passes, in rounds that alternate between plain passes
// and passes recorded to a file, and prints the fastest round's mean pass
// of each, the recorder's own cost per pass without a game, and the bytes a
// second of play takes.
//
// Run it from the repository root with an X display, e.g.
//     PELLAMORE_SWAP_INTERVAL=0 tests/with-xvfb.sh build/tools/benchmark/recording_benchmark

#include "engine/RecordingFormat.h"
#include "engine/RecordingPassSource.h"
#include "engine/RecordingWriter.h"
#include "game/Blobbit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Passes of 16 ms that walk the player right and back, without waiting.
class WalkingPasses : public PassSource {
public:
    std::uint32_t ticks() override
    {
        ++pass;
        now += 16;
        pending = pass % 30 == 0;
        return now;
    }
    bool nextEvent(SDL_Event* event) override
    {
        if (!pending)
            return false;
        pending = false;
        std::memset(event, 0, sizeof *event);
        event->type = (pass / 30) % 2 ? SDL_KEYDOWN : SDL_KEYUP;
        event->key.keysym.sym = (pass / 60) % 2 ? SDLK_d : SDLK_a;
        return true;
    }
    void wait(std::uint32_t) override {}

    std::uint32_t now = 1000;

private:
    int pass = 0;
    bool pending = false;
};

// Mean milliseconds of a pass over the given number.
double timePasses(CEngine& game, PassSource& source, int passes)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < passes; ++i)
        game.runPass(source);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / passes;
}

// A source with nothing to do, so only the recorder's work is timed.
class NoPasses : public PassSource {
public:
    std::uint32_t ticks() override { return now += 16; }
    bool nextEvent(SDL_Event*) override { return false; }
    void wait(std::uint32_t) override {}

private:
    std::uint32_t now = 0;
};

} // namespace

int main()
{
    const std::string path = "/tmp/recording_benchmark." + std::to_string(getpid()) + ".rec";
    Blobbit game;
    game.init();
    game.startLoop();
    WalkingPasses walking;
    RecordingWriter writer;
    std::string reason;
    if (!writer.open(path, recordingHeaderLine({0, game.windowWidth(), game.windowHeight()}), &reason)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), reason.c_str());
        return 1;
    }
    RecordingPassSource recorder(walking, writer);

    const int passes = 600;
    timePasses(game, walking, 120); // warm up
    double plain = 1e9;
    double recorded = 1e9;
    for (int round = 0; round < 5; ++round) {
        plain = std::min(plain, timePasses(game, walking, passes));
        recorded = std::min(recorded, timePasses(game, recorder, passes));
    }
    recorder.finish();
    const std::size_t passesRecorded = recorder.passCount();
    if (!writer.close(&reason))
        std::fprintf(stderr, "writing %s failed: %s\n", path.c_str(), reason.c_str());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    long bytes = -1;
    if (file && std::fseek(file, 0, SEEK_END) == 0)
        bytes = std::ftell(file);
    if (file)
        std::fclose(file);
    std::remove(path.c_str());

    // The recorder alone, on passes of no work.
    NoPasses nothing;
    RecordingWriter bareWriter;
    const std::string barePath = path + ".bare";
    bareWriter.open(barePath, "", &reason);
    RecordingPassSource bare(nothing, bareWriter);
    const int barePasses = 1000000;
    SDL_Event unused;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < barePasses; ++i) {
        bare.ticks();
        bare.nextEvent(&unused);
    }
    bare.finish();
    const double perPass = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / barePasses;
    bareWriter.close(&reason);
    std::remove(barePath.c_str());

    std::printf("pass of the shipped game, plain:     %.4f ms (fastest of 5 rounds of %d)\n", plain, passes);
    std::printf("pass of the shipped game, recorded:  %.4f ms (%+.1f %%)\n", recorded,
                100.0 * (recorded - plain) / plain);
    std::printf("recording one pass, without a game:  %.1f ns\n", perPass);
    std::printf("recording: %zu passes of 16 ms in %ld bytes, %.0f bytes a second of play\n", passesRecorded, bytes,
                bytes / (passesRecorded * 0.016));
    game.finishLoop();
    return 0;
}
