#include "graphics/Graphics.h"
#include "graphics/SpriteSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

enum class Change { none, fewJump, allWalk, shuffle, reverse };

// Sprites on a grid of `grid` pixels over `depths` depths, so that coarse
// grids give many sprites of equal place, whose order only stability fixes.
struct Scene {
    Scene(int count, float grid, int depths)
        : sprites(new Sprite[static_cast<size_t>(count)]), grid(grid), depths(depths)
    {
        for (int i = 0; i < count; ++i) {
            place(sprites[static_cast<size_t>(i)]);
            list.push_back(&sprites[static_cast<size_t>(i)]);
        }
    }

    float onGrid(float pixels) const { return std::round(pixels / grid) * grid; }

    void place(Sprite& sprite)
    {
        sprite.moveTo(onGrid(std::uniform_real_distribution<float>(0, 800)(random)),
                      onGrid(std::uniform_real_distribution<float>(0, 600)(random)));
        sprite.quad.z = static_cast<float>(std::uniform_int_distribution<int>(0, depths - 1)(random));
    }

    void apply(Change change)
    {
        switch (change) {
        case Change::none:
            break;
        case Change::fewJump:
            for (size_t i = 0; i < list.size(); i += 37)
                place(*list[i]);
            break;
        case Change::allWalk:
            for (Sprite* sprite : list) {
                std::uniform_real_distribution<float> step(-3 * grid, 3 * grid);
                sprite->moveTo(sprite->x + onGrid(step(random)), sprite->y + onGrid(step(random)));
            }
            break;
        case Change::shuffle:
            std::shuffle(list.begin(), list.end(), random);
            break;
        case Change::reverse:
            std::reverse(list.begin(), list.end());
            break;
        }
    }

    std::unique_ptr<Sprite[]> sprites;
    std::vector<Sprite*> list;
    float grid;
    int depths;
    std::mt19937 random{5};
};

// Each case sorts its list for a few rounds, every round from the last one's
// result after a change, and must give exactly what a stable sort gives:
// the same order and the same order of equal sprites. Counts lie around the
// sizes where the sort's blocks and merges begin and end.
TEST(SpriteSort, GivesWhatAStableSortGivesWhateverTheDisorder)
{
    const struct {
        int count;
        float grid;
        int depths;
        Change change;
    } cases[] = {
        {0, 1, 1, Change::shuffle},        {1, 1, 1, Change::shuffle},       {2, 1, 1, Change::reverse},
        {31, 0.25f, 2, Change::shuffle},   {33, 0.25f, 2, Change::reverse},  {64, 40, 1, Change::reverse},
        {65, 0.25f, 1, Change::allWalk},   {1000, 0.25f, 3, Change::none},   {1000, 0.25f, 3, Change::fewJump},
        {1000, 0.25f, 3, Change::allWalk}, {1000, 0.25f, 3, Change::shuffle}, {1000, 0.25f, 3, Change::reverse},
        {1000, 50, 2, Change::fewJump},    {1000, 50, 2, Change::allWalk},    {1000, 50, 2, Change::shuffle},
        {5000, 1, 1, Change::allWalk},     {5000, 8, 1, Change::shuffle},     {4097, 200, 3, Change::reverse},
    };
    for (const auto& c : cases) {
        Scene scene(c.count, c.grid, c.depths);
        SpriteSort sort;
        for (int round = 0; round < 4; ++round) {
            scene.apply(c.change);
            std::vector<Sprite*> expected = scene.list;
            std::stable_sort(expected.begin(), expected.end(), [](const Sprite* a, const Sprite* b) {
                return Graphics::drawsBefore(a->quad.z, a->y, a->x, b->quad.z, b->y, b->x);
            });
            sort.sort(scene.list);
            ASSERT_EQ(scene.list, expected) << c.count << " sprites on a grid of " << c.grid << ", change "
                                            << static_cast<int>(c.change) << ", round " << round;
        }
    }
}

} // namespace
