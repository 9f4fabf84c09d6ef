// sound_benchmark: what sound costs the shipped game. It starts the game as
// shipped on SDL's dummy audio driver, which mixes at a sound card's pace
// and plays nowhere, then prints
// - the start-up cost of sound: opening the device, and loading the shipped
//   sounds as each game does (the best of five loads);
// - the main thread's time per frame spent playing effects while the
//   effect channels are full: every frame of 16 ms the world tells 8 hits
//   (a swing and a cry each) and 24 steps at the view's middle;
// - the main thread's time for one frame with a flood of 10,000 hits.
//
// Run it from the repository root with an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/sound_benchmark

#include "game/Blobbit.h"
#include "sound/AudioDevice.h"
#include "sound/SoundPlayer.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/WorldEvents.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The main thread's processor time, in milliseconds.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class BenchGame : public Blobbit {
public:
    using Blobbit::onExit;
};

// What one frame tells, by the player's creature; the main thread's time it took.
double tellFrame(unsigned player, int hits, int steps)
{
    const double start = threadMilliseconds();
    for (int i = 0; i < hits; ++i)
        worldEvents().tell({WorldEventKind::hit, player, player, 1});
    for (int i = 0; i < steps; ++i)
        worldEvents().tell({WorldEventKind::step, player});
    return threadMilliseconds() - start;
}

} // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opened first here to be timed; the start-up finds it open.
    Clock::time_point start = Clock::now();
    const bool opened = audioDevice().open();
    const double open = millisecondsSince(start);
    BenchGame game;
    game.init();
    const Unit* player = unitManager().player();
    if (!opened || !player) {
        std::fprintf(stderr, "sound_benchmark: no audio device (%s) or no player\n", SDL_GetError());
        return 1;
    }

    double load = 1e9;
    for (int round = 0; round < 5; ++round) {
        start = Clock::now();
        SoundPlayer sounds;
        sounds.load();
        load = std::min(load, millisecondsSince(start));
    }

    const int frames = 300;
    double total = 0;
    double longest = 0;
    int playing = 0;
    for (int frame = 0; frame < frames; ++frame) {
        playing += audioDevice().effectsPlaying();
        const double spent = tellFrame(player->unitId(), 8, 24);
        total += spent;
        longest = std::max(longest, spent);
        SDL_Delay(16);
    }
    const double flood = tellFrame(player->unitId(), 10000, 0);

    std::printf("sound start-up: device opened in %.2f ms, shipped sounds loaded in %.2f ms\n", open, load);
    std::printf("playing effects, 8 hits and 24 steps a frame: %.4f ms a frame (longest %.4f ms), "
                "%.1f of %d effect channels playing as a frame began\n",
                total / frames, longest, static_cast<double>(playing) / frames, AudioDevice::effectChannels);
    std::printf("a flood of 10,000 hits in one frame: %.3f ms\n", flood);
    game.onExit();
    return 0;
}
