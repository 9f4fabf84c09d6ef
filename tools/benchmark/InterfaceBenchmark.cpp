// interface_benchmark: what the interface costs the shipped game. It starts
// the game as shipped (start-up script, map, units, widgets), then times
// update steps and frames with the interface shown and with it hidden, the
// cost of one rendered value text, and the live textures after ten minutes
// of game time with the frame-rate text changing four times a second.
//
// Run it from the repository root with an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/interface_benchmark

#include "game/Blobbit.h"
#include "graphics/Graphics.h"
#include "graphics/TextureNames.h"
#include "interface/Interface.h"
#include "interface/Widget.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The game with its hooks reachable from here.
class BenchGame : public Blobbit {
public:
    using Blobbit::onExit;
    using Blobbit::render;
    using Blobbit::startGame;
    using Blobbit::update;
};

// Mean milliseconds of one update step of 16 ms and one frame.
double timePasses(BenchGame& game, int passes)
{
    int elapsed = 16;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < passes; ++i) {
        game.update(&elapsed);
        game.render();
    }
    return millisecondsSince(start) / passes;
}

void toggleInterface()
{
    for (const char* name : {"fps", "time", "pstats"})
        gameInterface().toggleWidget(name);
}

} // namespace

int main()
{
    BenchGame game;
    game.init();
    const int passes = 600;
    timePasses(game, 60); // warm up
    const double shown = timePasses(game, passes);
    toggleInterface();
    const double hidden = timePasses(game, passes);
    toggleInterface();
    const double shownAgain = timePasses(game, passes);

    Graphics& graphics = Graphics::instance();
    Sprite* sprite = graphics.createRectSprite(0, 0, 0, 1, 1);
    const int renders = 2000;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < renders; ++i)
        graphics.setSpriteText(sprite, "DejaVuSans", 11, std::to_string(i % 1000) + "." + std::to_string(i % 10),
                               false, "Benchmark text");
    const double perText = millisecondsSince(start) / renders;
    graphics.destroyTextSprite(sprite);

    // Ten minutes of 16 ms steps, a frame every step, a new frame-rate text every 250 ms.
    const int texturesBefore = liveTextureCount();
    Widget* fps = gameInterface().getWidgetByName("fps");
    int elapsed = 16;
    const int steps = 10 * 60 * 1000 / elapsed;
    for (int i = 0; i < steps; ++i) {
        game.update(&elapsed);
        if (fps && i % 16 == 0)
            fps->setText(std::to_string(50 + i % 17) + "." + std::to_string(i % 10));
        if (i % 4 == 0)
            game.render();
    }
    const int texturesAfter = liveTextureCount();

    // New games as Enter starts them after the player's death: from the
    // request to the new game's first frame.
    const int restarts = 10;
    double slowestRestart = 0;
    double allRestarts = 0;
    int texturesAfterFirstRestart = 0;
    for (int i = 0; i < restarts; ++i) {
        const Clock::time_point restart = Clock::now();
        game.startGame();
        game.render();
        const double took = millisecondsSince(restart);
        slowestRestart = std::max(slowestRestart, took);
        allRestarts += took;
        if (i == 0)
            texturesAfterFirstRestart = liveTextureCount();
    }
    const int texturesAfterRestarts = liveTextureCount();

    std::printf("frame (update step + draw), interface shown:  %.3f ms (again: %.3f ms)\n", shown, shownAgain);
    std::printf("frame (update step + draw), interface hidden: %.3f ms\n", hidden);
    std::printf("one value text rendered and shown:           %.4f ms\n", perText);
    std::printf("live textures before and after 10 minutes:   %d, %d\n", texturesBefore, texturesAfter);
    std::printf("a new game to its first frame:               %.1f ms (slowest of %d: %.1f ms)\n",
                allRestarts / restarts, restarts, slowestRestart);
    std::printf("live textures after the first and the last:   %d, %d\n", texturesAfterFirstRestart,
                texturesAfterRestarts);
    game.onExit();
    return 0;
}
