// reload_benchmark: what a reload of the shipped data costs the main thread.
// It starts the game as shipped (whose watch of the configs folder has the
// rules run once, decoding every image the data names), then times the first
// check after start-up and, the fastest and the mean of twenty rounds each:
//   - the configs read again into a config state of their own;
//   - that and the data checker's rules over them (the check a reload runs
//     before it applies anything);
//   - a whole reload: the check, then the settings, bindings, tiles, map
//     cells, living units and widgets taking the data in place.
//
// Run it from the repository root with an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/reload_benchmark

#include "config/LuaScript.h"
#include "game/Blobbit.h"
#include "game/DataReload.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double fastest = 1e9;
    double mean = 0;
};

Timing timed(const std::function<void()>& work)
{
    const int rounds = 20;
    Timing timing;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        work();
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        timing.fastest = std::min(timing.fastest, took);
        timing.mean += took / rounds;
    }
    return timing;
}

void print(const char* what, const Timing& timing)
{
    std::printf("%-40s fastest %7.2f ms, mean %7.2f ms\n", what, timing.fastest, timing.mean);
}

} // namespace

int main()
{
    Blobbit game;
    game.init();
    const Clock::time_point start = Clock::now();
    bool clean = reloadCheckedConfigs().empty();
    const double first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const Timing load = timed([] { LuaScript::reloaded(); });
    const Timing check = timed([&clean] { clean = reloadCheckedConfigs().empty() && clean; });
    const Timing whole = timed([&game] { game.reload(); });
    std::fflush(stdout);
    std::printf("\nReload of the shipped data:%s\n", clean ? "" : " (the checker found something)");
    std::printf("%-40s %7.2f ms\n", "first check after start-up", first);
    print("configs read again", load);
    print("configs read again and checked", check);
    print("whole reload (check and apply)", whole);
    print("of which applying", {whole.fastest - check.fastest, whole.mean - check.mean});
    game.quit();
    return 0;
}
