// unit_benchmark: how long one update step of the unit manager and one drawn
// frame take with 1000, 10000 and 100000 living creatures (and a plant for
// every ten of them) spread around the player's creature. The creatures
// wander, and every second one has been hit by its neighbour, so half of
// them chase and strike. Last, the longest frame around a screenshot.
//
// Run it from the repository root (the engine's start-up reads the config
// library and the general settings from data/) with an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/unit_benchmark
// Creature counts as arguments (e.g. 10000) run only those sizes, so that a
// profiler sees one size at a time.

#include "PngWriter.h"
#include "engine/CEngine.h"
#include "game/WorldState.h"
#include "core/Debug.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "config/LuaScript.h"
#include "units/DynamicUnit.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Units stay within this distance of the player, inside the 2000 pixels
// beyond which the manager removes them, so every step sees all of them.
const float spread = 1900.0f;

const char* const definitions =
    "entity = {\n"
    "    ['bench-creature'] = { meeting = 1, name = 'bench-creature', image = 'bench-creature.png',\n"
    "        width = 40, height = 30, imagecols = 3, imagerows = 2, hp = 1000000, damage = 5, speed = 60,\n"
    "        animation = { down = { 0, 3 }, up = { 3, 3 } } },\n"
    "}\n"
    "plant = {\n"
    "    ['bench-plant'] = { meeting = 1, name = 'bench-plant', image = 'bench-plant.png',\n"
    "        width = 32, height = 32, imagecols = 1, imagerows = 1, hp = 20, nutritive = 2 },\n"
    "}\n";

struct Run {
    int units;
    int steps;
    int frames;
};

// Steps are timed in `rounds` rounds of `steps` each; every count is ten
// times the one before.
const Run runs[] = {{1000, 200, 200}, {10000, 30, 30}, {100000, 3, 3}};
const int rounds = 10;

// A new folder under the system's temporary folder; empty on failure.
std::string makeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "unit-benchmark-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool writeSheet(const std::string& path, int width, int height, unsigned char red, unsigned char green)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = red;
        pixels[i + 1] = green;
    }
    return writePng(path, width, height, 4, pixels.data());
}

// The definitions file and the two sheets it names.
bool writeWorld(const std::string& folder)
{
    std::ofstream out(folder + "/units.defs", std::ios::binary);
    out << definitions;
    if (!out.good()) {
        debug(1, "Cannot write " + folder + "/units.defs\n");
        return false;
    }
    return writeSheet(folder + "/bench-creature.png", 128, 64, 200, 120) &&
           writeSheet(folder + "/bench-plant.png", 32, 32, 40, 200);
}

float randomFraction()
{
    return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}

Unit* createNearPlayer(int typeCode)
{
    const float angle = randomFraction() * 6.2831853f;
    // The square root keeps the density the same from the centre outward.
    const float radius = spread * std::sqrt(randomFraction());
    return unitManager().createUnit(typeCode, radius * std::cos(angle), radius * std::sin(angle));
}

// count creatures, every second one hit by the one made before it, and a
// plant for every ten, evenly over the disc around the player.
void populate(int count)
{
    DynamicUnit* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* creature = dynamic_cast<DynamicUnit*>(createNearPlayer(2));
        if (previous && creature && i % 2 == 1)
            previous->attack(creature);
        previous = creature;
        if (i % 10 == 0)
            createNearPlayer(3);
    }
}

template <typename Work>
double microsecondsPer(int times, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        work();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / times;
}

// The fastest of the rounds of `times` calls each, per call: on a busy
// machine the mean takes in whatever else ran, the fastest round much less.
template <typename Work>
double bestMicrosecondsPer(int times, Work work)
{
    double best = microsecondsPer(times, work);
    for (int round = 1; round < rounds; ++round)
        best = std::min(best, microsecondsPer(times, work));
    return best;
}

// A frame as the game draws its units: the view follows the player.
void drawFrame()
{
    Graphics& graphics = Graphics::instance();
    graphics.beginFrame();
    camera().apply();
    unitManager().draw();
    graphics.endFrame();
}

// The longest of 60 frames with a screenshot asked for before the tenth, and
// of 60 without; the files go to folder.
void timeScreenshot(const std::string& folder)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    double longest[2] = {0, 0};
    for (int withShot = 0; withShot < 2; ++withShot)
        for (int i = 0; i < 60; ++i) {
            if (withShot && i == 10)
                Graphics::instance().takeScreenshot();
            longest[withShot] = std::max(longest[withShot], microsecondsPer(1, drawFrame));
        }
    const double finish = microsecondsPer(1, [] { Graphics::instance().finishScreenshots(); });
    std::printf("longest of 60 frames: %9.1f us without a screenshot, %9.1f us with one "
                "(then %.1f us waiting for the file)\n",
                longest[0], longest[1], finish);
    std::filesystem::current_path(previous);
}

} // namespace

int main(int argc, char** argv)
{
    std::set<int> chosen;
    for (int i = 1; i < argc; ++i)
        chosen.insert(std::atoi(argv[i]));

    // Only the engine's start-up is used: the general settings, SDL and the window.
    CEngine engine;
    engine.init();
    WorldState world;

    const std::string folder = makeFolder();
    if (folder.empty() || !writeWorld(folder)) {
        debug(1, "The benchmark cannot write its definitions and images.\n");
        return 1;
    }
    settings.images_path = folder + "/";
    LuaScript::instance()->loadConfig(folder + "/units.defs");

    int result = 0;
    int elapsedMs = 16;
    double previousStep = 0;
    for (const Run& run : runs) {
        if (!chosen.empty() && chosen.count(run.units) == 0) {
            previousStep = 0;
            continue;
        }
        const Unit* player = unitManager().createUnit(1, 0, 0);
        if (!player) {
            debug(1, "The player's creature was refused.\n");
            result = 1;
            break;
        }
        camera().setTarget(player->unitId(), unitPosition);
        populate(run.units);
        const std::size_t made = unitManager().unitCount();

        const double step = bestMicrosecondsPer(run.steps, [&elapsedMs] { unitManager().update(&elapsedMs); });
        // One frame before timing keeps the one-time costs of first drawing out of the average.
        drawFrame();
        const double frame = microsecondsPer(run.frames, drawFrame);
        std::printf("%6d creatures: %9.1f us per update step (best of %d rounds of %d), %9.1f us per frame (%d "
                    "frames)",
                    run.units, step, rounds, run.steps, frame, run.frames);
        if (previousStep > 0)
            std::printf(", %.1f times the step of a tenth as many", step / previousStep);
        std::printf("\n");
        previousStep = step;
        if (unitManager().unitCount() != made)
            std::printf("       (%zu of the %zu units were removed during the run)\n", made - unitManager().unitCount(),
                        made);
        std::fflush(stdout);

        if (run.units == 1000)
            timeScreenshot(folder);
        camera().clearTarget();
        unitManager().removeAll();
    }

    LuaScript::destroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
