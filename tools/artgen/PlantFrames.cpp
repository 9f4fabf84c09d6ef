#include "FigureRenderer.h"
#include "FoodFrames.h"
#include "Random.h"
#include "Rig.h"

#include <cmath>

namespace {

constexpr int plantSize = 47;

// Finer lines than the creatures': plants are drawn at full size.
const Ink plantInk{1.5f, 0.8f, 2.0f, {0.1f, 0.1f, 0.08f, 1}};

// The plant centred in its frame, its larger side size pixels long.
Raster drawPlant(const Figure& figure, float size)
{
    const Framing framing = fitInto(boundsOf(figure), plantSize / 2.0f, plantSize / 2.0f, size, size);
    return renderFigure(figure, plantSize, plantSize, framing, plantInk);
}

// A point of the ellipsoid with those radii around centre, by its angle
// around the upright axis and its height angle above the middle.
Local onDome(Local centre, Local radii, float around, float height)
{
    return {centre.forward + radii.forward * std::cos(height) * std::cos(around),
            centre.right + radii.right * std::cos(height) * std::sin(around),
            centre.up + radii.up * std::sin(height)};
}

} // namespace

FrameGrid plantGrid()
{
    return {plantSize, plantSize, 1, 1};
}

Raster berryBushFrame(int, int)
{
    // A dome of leaf clumps, with red berries on the side toward the viewer.
    Figure figure;
    const Rig rig(figure, 0);
    Random random(101);
    rig.shadow({0, 0, 0}, 22, 20, 0.45f);
    const Local core{0, 0, 11};
    for (int i = 0; i < 16; ++i) {
        const float around = i * 2.399963f;
        const float height = i < 10 ? 0.25f : 0.95f;
        const Local at = onDome(core, {11, 11, 8}, around, height * random.range(0.7f, 1.2f));
        const float size = random.range(7.5f, 9.5f);
        const Rgba leaf = mix(rgb(46, 112, 40), rgb(96, 168, 62), random.unit());
        rig.blob(at, {size, size, size * 0.85f}, {leaf});
    }
    for (int i = 0; i < 11; ++i) {
        // Around the front half: the viewer looks from -y, which is the
        // rig's right at heading 0.
        const float around = 3.14159265f * (0.1f + 0.8f * (i + random.unit() * 0.6f) / 11);
        const Local at = onDome(core, {18, 18, 15}, around, random.range(-0.1f, 1.0f));
        rig.blob(at, {2.8f, 2.8f, 2.8f}, {rgb(222, 30, 58), 0.9f});
    }
    return drawPlant(figure, 34);
}

namespace {

// A toadstool standing at foot: a pale stem under a red cap with white
// spots.
void addToadstool(const Rig& rig, Local foot, float size)
{
    const Material stem{rgb(236, 226, 200)};
    const Material gills{rgb(214, 190, 160)};
    const Material cap{rgb(216, 40, 32), 0.5f};
    const Material spot{rgb(250, 248, 240)};
    const Local top{foot.forward, foot.right, foot.up + 14 * size};
    rig.limb(foot, top, 4 * size, stem);
    rig.blob({top.forward, top.right, top.up - 1}, {10.5f * size, 10.5f * size, 2.5f * size}, gills);
    const Local radii{12 * size, 12 * size, 7.5f * size};
    rig.blob(top, radii, cap);
    const float spots[][2] = {{0.2f, 1.2f}, {1.5f, 0.5f}, {2.6f, 0.8f}, {3.6f, 0.35f}, {4.4f, 0.9f},
                              {5.3f, 0.4f}, {-1.0f, 0.35f}, {2.0f, 0.15f}};
    for (const auto& s : spots)
        rig.blob(onDome(top, {radii.forward - 0.5f, radii.right - 0.5f, radii.up - 0.5f}, s[0], s[1]),
                 {2.6f * size, 2.6f * size, 1.8f * size}, spot);
}

} // namespace

Raster mushroomFrame(int, int)
{
    // A big toadstool with two small ones in front of it.
    Figure figure;
    const Rig rig(figure, 0);
    rig.shadow({1, -1, 0}, 20, 16, 0.45f);
    addToadstool(rig, {2, -4, 0}, 1);
    addToadstool(rig, {-11, 6, 0}, 0.6f);
    addToadstool(rig, {10, 10, 0}, 0.45f);
    return drawPlant(figure, 26);
}
