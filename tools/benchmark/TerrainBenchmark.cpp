// terrain_benchmark: what generated ground costs the map. It starts the game
// as shipped (its terrain on), then times
//   - a block of the view's size (the block the map adds when the view
//     enters another grid cell) made wholly of new generated cells, far
//     from anything made before: the fastest of ten rounds, and per cell;
//   - the terrain's own share: the same number of cells asked of the
//     generator alone;
//   - the map's step each frame while the view walks across new ground at
//     8 pixels a frame: the mean and the longest of the frames that added a
//     block.
//
// Run it from the repository root with an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/terrain_benchmark

#include "game/Blobbit.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"
#include "world/Map.h"
#include "world/Terrain.h"
#include "world/TileTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main()
{
    Blobbit game;
    game.init();
    Map& map = worldMap();
    const MapView& view = map.view();

    // Fresh blocks, each far from the last; culled between rounds (untimed),
    // so every round starts from the cells around the view.
    double fastestBlock = 1e9;
    size_t blockCells = 0;
    for (int round = 0; round < 10; ++round) {
        const int gx = 200000 + 1000 * round;
        const int gy = -100000 - 1000 * round;
        const size_t before = map.cells().size();
        const Clock::time_point start = Clock::now();
        map.addBlock(gx, gy, view.across, view.down);
        fastestBlock = std::min(fastestBlock, millisecondsSince(start));
        blockCells = map.cells().size() - before;
        map.cull();
        map.takePlacements();
    }

    Terrain terrain;
    terrain.load("world", tileTable());
    double fastestTerrain = 1e9;
    int sum = 0;
    for (int round = 0; round < 10; ++round) {
        const Clock::time_point start = Clock::now();
        for (int gx = 0; gx < view.across * 2; ++gx)
            for (int gy = 0; gy < view.down; ++gy)
                sum += terrain.at(300000 + 1000 * round + gx, gy).ground;
        fastestTerrain = std::min(fastestTerrain, millisecondsSince(start));
    }

    // The view follows the player across new ground.
    Unit* player = unitManager().player();
    double blockTotal = 0;
    double longest = 0;
    int blockFrames = 0;
    const int frames = 2000;
    for (int frame = 0; frame < frames && player; ++frame) {
        player->placeAt(player->x + 8, player->y);
        camera().apply();
        const size_t before = map.cells().size();
        const int serial = map.cells().empty() ? 0 : map.cells().back()->serial;
        const Clock::time_point start = Clock::now();
        map.draw();
        const double took = millisecondsSince(start);
        if (map.cells().size() != before || (!map.cells().empty() && map.cells().back()->serial != serial)) {
            blockTotal += took;
            longest = std::max(longest, took);
            ++blockFrames;
        }
        map.takePlacements();
    }

    std::printf("a block of %zu new generated cells:          %.3f ms (%.2f us a cell)\n", blockCells, fastestBlock,
                1000 * fastestBlock / static_cast<double>(blockCells));
    std::printf("the generator alone for %d cells:            %.3f ms (%.2f us a cell; checksum %d)\n",
                view.across * 2 * view.down, fastestTerrain,
                1000 * fastestTerrain / (view.across * 2 * view.down), sum % 10);
    std::printf("walking: a frame that adds a block, mean %.3f ms, longest %.3f ms (%d of %d frames)\n",
                blockFrames ? blockTotal / blockFrames : 0.0, longest, blockFrames, frames);
    return 0;
}
