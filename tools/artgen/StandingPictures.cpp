#include "Diamond.h"
#include "Noise.h"
#include "Pictures.h"
#include "Random.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A soft shadow on the cell's ground, kept inside the diamond so that the
// cells drawn after this one do not cut it.
void groundShadow(Raster& raster, float cx, float cy, float rx, float ry, float strength)
{
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            const float d = dx * dx + dy * dy;
            if (d < 1 && insideDiamond(x, y))
                raster.blend(x, y, rgb(0, 0, 0), strength * (1 - d));
        }
}

struct Plant {
    Point root;
    bool flower;
};

// A tuft of blades; tall scales its height.
void drawTuft(Raster& raster, Point root, Random& random, float tall = 1)
{
    const int blades = random.between(4, 6);
    const float height = random.range(4.0f, 7.5f) * tall;
    for (int i = 0; i < blades; ++i) {
        const float spread = (i - (blades - 1) / 2.0f) * 0.9f;
        const Rgba base = scaled(rgb(48, 104, 34), random.range(0.85f, 1.1f));
        const Rgba tip = scaled(rgb(122, 180, 66), random.range(0.85f, 1.15f));
        const Point end{root.x + spread * 1.7f, root.y - height * random.range(0.7f, 1.0f)};
        const Point middle{(root.x + spread * 0.3f + end.x) / 2, (root.y + end.y) / 2};
        drawLine(raster, root.x + spread * 0.3f, root.y, middle.x, middle.y, 1.1f, base);
        drawLine(raster, middle.x, middle.y, end.x, end.y, 0.9f, tip);
    }
}

void drawFlower(Raster& raster, Point root, Random& random)
{
    static const Rgba petals[] = {rgb(250, 218, 60), rgb(246, 244, 232), rgb(238, 116, 168), rgb(154, 112, 224),
                                  rgb(226, 70, 60)};
    const float height = random.range(4.0f, 10.0f);
    const float lean = random.range(-1.5f, 1.5f);
    const float size = random.range(1.5f, 2.3f);
    const Point head{root.x + lean, root.y - height};
    const Rgba stem = rgb(52, 112, 40);
    drawLine(raster, root.x, root.y, head.x, head.y, 1.0f, stem);
    fillEllipse(raster, root.x + (lean < 0 ? 1.2f : -1.2f), root.y - height * 0.4f, 1.4f, 0.7f, stem);
    const Rgba petal = petals[random.between(0, 4)];
    fillEllipse(raster, head.x, head.y + 0.5f, size, size * 0.85f, scaled(petal, 0.7f));
    fillEllipse(raster, head.x, head.y, size, size * 0.85f, petal);
    fillEllipse(raster, head.x, head.y, size * 0.4f, size * 0.4f, rgb(214, 150, 40));
}

// A point of the cell's ground near centre, kept clear of the diamond's
// edges so that a plant stands wholly on this cell.
LatticePoint near(LatticePoint centre, float spread, Random& random)
{
    const auto limit = [](float v) { return std::clamp(v, -0.4f, 0.4f); };
    return {limit(centre.a + random.range(-spread, spread)), limit(centre.b + random.range(-spread, spread))};
}

} // namespace

Raster flowersPicture()
{
    Random random(71);
    // Clumps of flowers among tufts, not an even spread: a field of these
    // tiles then shows its repeat less.
    std::vector<Plant> plants;
    const LatticePoint clumps[] = {{0.3f, 0.3f}, {-0.3f, 0.25f}, {0.3f, -0.2f}, {-0.25f, -0.3f}, {0.02f, 0.0f}};
    const int clumpSizes[] = {4, 6, 5, 4, 6};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < clumpSizes[i]; ++j)
            plants.push_back({pointAt(near(clumps[i], 0.13f, random)), random.unit() < 0.7f});
    for (int i = 0; i < 8; ++i)
        plants.push_back({pointAt(near({0, 0}, 0.45f, random)), false});
    // Farther plants first, so nearer ones stand in front of them.
    std::sort(plants.begin(), plants.end(), [](const Plant& a, const Plant& b) { return a.root.y < b.root.y; });
    Raster raster(tileSize, tileSize);
    for (const Plant& plant : plants)
        groundShadow(raster, plant.root.x + 0.5f, plant.root.y + 0.3f, 3.0f, 1.3f, 0.3f);
    for (const Plant& plant : plants) {
        if (plant.flower)
            drawFlower(raster, plant.root, random);
        else
            drawTuft(raster, plant.root, random);
    }
    return raster;
}

Raster tallGrassPicture()
{
    Random random(73);
    // Tall tufts over the whole cell, the farther ones first.
    std::vector<Point> roots;
    for (int i = 0; i < 22; ++i)
        roots.push_back(pointAt(near({0, 0}, 0.5f, random)));
    std::sort(roots.begin(), roots.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    Raster raster(tileSize, tileSize);
    for (const Point& root : roots)
        groundShadow(raster, root.x + 0.5f, root.y + 0.3f, 3.5f, 1.4f, 0.3f);
    for (const Point& root : roots)
        drawTuft(raster, root, random, random.range(1.6f, 2.3f));
    return raster;
}

Raster reedsPicture()
{
    Random random(75);
    // Clumps of reeds standing in the water, some with a brown head.
    std::vector<Point> roots;
    const LatticePoint clumps[] = {{0.22f, 0.2f}, {-0.2f, 0.18f}, {0.05f, -0.22f}};
    for (const LatticePoint& clump : clumps)
        for (int j = 0; j < 7; ++j)
            roots.push_back(pointAt(near(clump, 0.12f, random)));
    std::sort(roots.begin(), roots.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    Raster raster(tileSize, tileSize);
    for (const Point& root : roots)
        groundShadow(raster, root.x + 0.5f, root.y + 0.2f, 2.5f, 1.0f, 0.35f);
    for (const Point& root : roots) {
        const float height = random.range(12.0f, 21.0f);
        const float lean = random.range(-2.5f, 2.5f);
        const Point top{root.x + lean, root.y - height};
        const Rgba stem = scaled(rgb(88, 128, 52), random.range(0.8f, 1.15f));
        drawLine(raster, root.x, root.y, (root.x + top.x) / 2 + lean * 0.1f, (root.y + top.y) / 2, 1.1f, stem);
        drawLine(raster, (root.x + top.x) / 2 + lean * 0.1f, (root.y + top.y) / 2, top.x, top.y, 0.9f,
                 scaled(stem, 1.15f));
        if (random.unit() < 0.45f) {
            // A cattail head a little below the tip.
            const Point head{root.x + lean * 0.8f, root.y - height * 0.8f};
            fillEllipse(raster, head.x, head.y, 1.3f, 3.2f, rgb(96, 62, 36));
            fillEllipse(raster, head.x - 0.4f, head.y - 0.8f, 0.5f, 1.6f, withAlpha(rgb(150, 108, 70), 0.8f));
        }
        // A ring on the water where the stem stands.
        fillEllipse(raster, root.x, root.y + 0.3f, 2.2f, 0.7f, withAlpha(rgb(186, 226, 232), 0.35f));
    }
    return raster;
}

namespace {

struct Boulder {
    Point centre;
    float rx;
    float ry;
    float ground; // the lowest row of the stone: it stands on the ground there
    uint64_t seed;
};

// A lumpy stone lit from the upper left, with moss on its top and a darker
// foot where it meets the ground.
void drawBoulder(Raster& raster, const Boulder& boulder)
{
    const PeriodicNoise speckle(boulder.seed, 8, 3);
    const PeriodicNoise moss(boulder.seed + 1, 3, 2);
    const float lightLength = std::sqrt(0.55f * 0.55f + 0.75f * 0.75f + 0.65f * 0.65f);
    const float lx = -0.55f / lightLength;
    const float ly = -0.75f / lightLength;
    const float lz = 0.65f / lightLength;
    // Radius of the outline by direction: a few slow bumps.
    const auto reach = [&](float dx, float dy) {
        const float angle = std::atan2(dy, dx);
        return 1 + 0.07f * std::sin(3 * angle + 1.0f) + 0.05f * std::sin(5 * angle + 2.5f);
    };
    const auto inside = [&](float x, float y) {
        const float dx = (x - boulder.centre.x) / boulder.rx;
        const float dy = (y - boulder.centre.y) / boulder.ry;
        const float r = reach(dx, dy);
        return y <= boulder.ground && dx * dx + dy * dy <= r * r;
    };
    const int x0 = static_cast<int>(boulder.centre.x - boulder.rx * 1.2f);
    const int x1 = static_cast<int>(boulder.centre.x + boulder.rx * 1.2f) + 1;
    const int y0 = static_cast<int>(boulder.centre.y - boulder.ry * 1.2f);
    const int y1 = static_cast<int>(boulder.ground) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float share = coverage(x, y, inside);
            if (share == 0)
                continue;
            const float cx = x + 0.5f;
            const float cy = y + 0.5f;
            const float r = reach((cx - boulder.centre.x) / boulder.rx, (cy - boulder.centre.y) / boulder.ry);
            const float nx = (cx - boulder.centre.x) / (boulder.rx * r);
            const float ny = (cy - boulder.centre.y) / (boulder.ry * r);
            const float nz = std::sqrt(std::fmax(0.0f, 1 - nx * nx - ny * ny));
            const float lit = std::fmax(0.0f, nx * lx + ny * ly + nz * lz);
            // Broad facets: the lighting steps a little instead of gliding.
            const float faceted = std::floor(lit * 6) / 6 * 0.6f + lit * 0.4f;
            // The noise repeats once per unit; a stone spans about two.
            const LatticePoint texture{cx / 24, cy / 24};
            Rgba colour = scaled(rgb(138, 132, 122), 0.42f + 0.8f * faceted + 0.25f * (speckle.at(texture) - 0.5f));
            const float upward = std::clamp(-ny * 2 - 0.3f, 0.0f, 1.0f);
            const float mossy = std::clamp((moss.at(texture) - 0.55f) * 5, 0.0f, 1.0f) * upward;
            colour = mix(colour, scaled(rgb(92, 128, 52), 0.6f + 0.6f * lit), 0.75f * mossy);
            const float foot = std::fmax(0.0f, 1 - (boulder.ground - cy) / 4);
            colour = scaled(colour, 1 - 0.35f * foot);
            raster.blend(x, y, colour, share);
        }
}

} // namespace

Raster rockPicture()
{
    Raster raster(tileSize, tileSize);
    groundShadow(raster, 34, 52, 21, 7, 0.45f);
    groundShadow(raster, 43, 56.5f, 5, 2, 0.4f);
    drawBoulder(raster, {{31, 40}, 17, 15, 53.5f, 81});
    // A crack down the lit face.
    const Rgba crack = withAlpha(rgb(58, 54, 50), 0.7f);
    drawLine(raster, 25, 31, 28.5f, 38, 0.9f, crack);
    drawLine(raster, 28.5f, 38, 27, 45, 0.9f, crack);
    drawBoulder(raster, {{42, 54.5f}, 4, 3, 56.5f, 83});
    return raster;
}

Raster pebblesPicture()
{
    // A few loose stones lying on the ground.
    Random random(85);
    struct Stone {
        Point at;
        float size;
    };
    std::vector<Stone> stones;
    for (int i = 0; i < 6; ++i)
        stones.push_back({pointAt(near({0, 0}, 0.32f, random)), random.range(2.2f, 4.2f)});
    std::sort(stones.begin(), stones.end(), [](const Stone& a, const Stone& b) { return a.at.y < b.at.y; });
    Raster raster(tileSize, tileSize);
    for (const Stone& stone : stones)
        groundShadow(raster, stone.at.x + 1.0f, stone.at.y + 0.5f, stone.size * 1.5f, stone.size * 0.6f, 0.4f);
    for (size_t i = 0; i < stones.size(); ++i) {
        const Stone& stone = stones[i];
        drawBoulder(raster, {{stone.at.x, stone.at.y - stone.size * 0.45f},
                             stone.size,
                             stone.size * 0.75f,
                             stone.at.y + 0.5f,
                             91 + 2 * static_cast<uint64_t>(i)});
    }
    return raster;
}
