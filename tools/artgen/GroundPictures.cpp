#include "GroundTile.h"
#include "Noise.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"

#include <cmath>

namespace {

const float pi = 3.14159265f;

// A random point of the cell; the ground tile repeats marks across edges,
// so any point of the diamond will do.
Point anywhere(Random& random)
{
    return pointAt({random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)});
}

// The diamond filled with soft blotches between two colours and a little
// grain per pixel.
GroundTile blotchedGround(uint64_t seed, Rgba dark, Rgba light, int cells, float grain)
{
    const PeriodicNoise noise(seed, cells, 3);
    Random random(seed + 1);
    GroundTile tile;
    tile.fill([&](int, int, LatticePoint point) {
        return scaled(mix(dark, light, noise.at(point)), 1 + grain * (random.unit() - 0.5f));
    });
    return tile;
}

struct GrassColours {
    Rgba dark;
    Rgba light;
    Rgba bladeRoot;
    Rgba bladeTip;
};

// Grass: blotches, then short blades that lean a little and lighten toward
// the tip.
Raster grassLike(uint64_t seed, const GrassColours& colours, int blades)
{
    GroundTile tile = blotchedGround(seed, colours.dark, colours.light, 4, 0.12f);
    Random random(seed + 2);
    for (int i = 0; i < blades; ++i) {
        const Point root = anywhere(random);
        const int length = random.between(2, 4);
        const float lean = random.range(-1.2f, 1.2f);
        const float shade = random.range(0.85f, 1.15f);
        for (int step = 0; step < length; ++step) {
            const float t = step / static_cast<float>(length);
            tile.blend(static_cast<int>(root.x + lean * t), static_cast<int>(root.y) - step,
                       scaled(mix(colours.bladeRoot, colours.bladeTip, t), shade), 0.85f);
        }
    }
    return tile.picture();
}

} // namespace

Raster grassPicture()
{
    return grassLike(11, {rgb(70, 122, 38), rgb(104, 158, 54), rgb(56, 104, 32), rgb(136, 186, 72)}, 70);
}

Raster darkGrassPicture()
{
    return grassLike(23, {rgb(44, 92, 32), rgb(68, 120, 40), rgb(34, 74, 26), rgb(96, 146, 52)}, 110);
}

namespace {

struct PebbleColours {
    Rgba shadow;
    Rgba stone;
    Rgba light;
};

// Pebbles with a shadow below and a lit top, each its own size and shade.
void scatterPebbles(GroundTile& tile, Random& random, int count, float smallest, float largest,
                    const PebbleColours& colours)
{
    for (int i = 0; i < count; ++i) {
        const Point pebble = anywhere(random);
        const float rx = random.range(smallest, largest);
        const float grey = random.range(0.85f, 1.1f);
        fillEllipse(tile, pebble.x, pebble.y + 0.6f, rx, rx * 0.6f, colours.shadow);
        fillEllipse(tile, pebble.x, pebble.y, rx, rx * 0.6f, scaled(colours.stone, grey));
        fillEllipse(tile, pebble.x - rx * 0.3f, pebble.y - 0.4f, rx * 0.45f, rx * 0.3f, colours.light);
    }
}

const PebbleColours brownPebbles = {withAlpha(rgb(84, 62, 44), 0.6f), rgb(150, 140, 124),
                                    withAlpha(rgb(200, 192, 176), 0.8f)};

} // namespace

Raster lightGrassPicture()
{
    return grassLike(13, {rgb(98, 150, 46), rgb(136, 184, 66), rgb(80, 128, 40), rgb(170, 206, 92)}, 60);
}

Raster dryGrassPicture()
{
    return grassLike(17, {rgb(150, 150, 64), rgb(186, 178, 92), rgb(122, 126, 52), rgb(220, 206, 128)}, 110);
}

Raster dirtPathPicture()
{
    GroundTile tile = blotchedGround(31, rgb(124, 90, 58), rgb(162, 124, 82), 4, 0.14f);
    Random random(33);
    // Dark specks and pebbles with a lit top.
    for (int i = 0; i < 40; ++i) {
        const Point speck = anywhere(random);
        tile.blend(static_cast<int>(speck.x), static_cast<int>(speck.y), rgb(92, 66, 42), 0.7f);
    }
    scatterPebbles(tile, random, 9, 1.2f, 2.4f, brownPebbles);
    return tile.picture();
}

Raster stonyGroundPicture()
{
    // Grey-brown gravel: many small stones on worn, dusty ground with a few
    // blades of grass between them.
    GroundTile tile = blotchedGround(35, rgb(118, 108, 88), rgb(150, 140, 116), 4, 0.16f);
    Random random(37);
    scatterPebbles(tile, random, 30, 0.8f, 1.8f,
                   {withAlpha(rgb(70, 62, 50), 0.6f), rgb(142, 138, 130), withAlpha(rgb(206, 204, 196), 0.8f)});
    scatterPebbles(tile, random, 5, 2.0f, 3.0f, brownPebbles);
    for (int i = 0; i < 14; ++i) {
        const Point root = anywhere(random);
        for (int step = 0; step < 3; ++step)
            tile.blend(static_cast<int>(root.x), static_cast<int>(root.y) - step, rgb(96, 124, 54), 0.8f);
    }
    return tile.picture();
}

Raster sandPicture()
{
    const PeriodicNoise blotches(41, 4, 3);
    const PeriodicNoise wobble(43, 2, 2);
    Random random(45);
    GroundTile tile;
    tile.fill([&](int, int, LatticePoint point) {
        // Wind ripples: bands along screen rows (a + b), bent by noise; whole
        // numbers of waves per cell keep the bands continuous across edges.
        const float ripple = std::sin(2 * pi * (3 * (point.a + point.b) + 1.5f * wobble.at(point)));
        const Rgba base = mix(rgb(206, 180, 120), rgb(232, 212, 158), blotches.at(point));
        return scaled(base, 1 + 0.035f * ripple + 0.08f * (random.unit() - 0.5f));
    });
    for (int i = 0; i < 30; ++i) {
        const Point grain = anywhere(random);
        const bool dark = random.unit() < 0.5f;
        tile.blend(static_cast<int>(grain.x), static_cast<int>(grain.y), dark ? rgb(178, 148, 96) : rgb(248, 236, 198),
                   0.8f);
    }
    return tile.picture();
}

namespace {

struct WaterColours {
    Rgba dark;
    Rgba light;
    Rgba crest;
    float crestStrength;
};

// Water: slow blotches with thin, broken wave crests and a few glints.
Raster water(uint64_t seed, const WaterColours& colours, int glints)
{
    const PeriodicNoise blotches(seed, 2, 3);
    const PeriodicNoise bend(seed + 1, 2, 2);
    const PeriodicNoise breaks(seed + 2, 4, 2);
    Random random(seed + 3);
    GroundTile tile;
    tile.fill([&](int, int, LatticePoint point) {
        const Rgba base = mix(colours.dark, colours.light, blotches.at(point));
        const float wave = std::sin(2 * pi * (4 * (point.a + point.b) + 2 * bend.at(point)));
        const float crest = std::fmax(0.0f, wave - 0.75f) / 0.25f * std::fmax(0.0f, breaks.at(point) - 0.35f) * 2;
        return scaled(mix(base, colours.crest, std::fmin(1.0f, crest * colours.crestStrength)),
                      1 + 0.04f * (random.unit() - 0.5f));
    });
    for (int i = 0; i < glints; ++i) {
        const Point glint = anywhere(random);
        const int x = static_cast<int>(glint.x);
        const int y = static_cast<int>(glint.y);
        tile.blend(x, y, rgb(236, 248, 250), 0.9f);
        tile.blend(x - 1, y, rgb(236, 248, 250), 0.4f);
        tile.blend(x + 1, y, rgb(236, 248, 250), 0.4f);
    }
    return tile.picture();
}

} // namespace

Raster shallowWaterPicture()
{
    return water(51, {rgb(60, 146, 170), rgb(88, 176, 194), rgb(176, 226, 232), 0.8f}, 3);
}

Raster deepWaterPicture()
{
    return water(61, {rgb(22, 58, 112), rgb(34, 82, 142), rgb(80, 132, 186), 0.6f}, 0);
}

Raster missingArtPicture()
{
    // A loud checker along the grid axes, so missing art is seen at once;
    // the cell's edges run through the middle of its squares, so a field of
    // missing art is one unbroken checker.
    GroundTile tile;
    tile.fill([](int, int, LatticePoint point) {
        const auto square = [](float v) { return static_cast<int>(std::floor(v * 8 + 0.5f)); };
        const int cell = square(point.a) + square(point.b);
        return (cell & 1) ? rgb(255, 0, 255) : rgb(16, 16, 16);
    });
    return tile.picture();
}
