/*
 * Builds sprites by hand, passes them to RunOrder::arrange and judges the order that comes back.
 * Two things are weighed against each other: sprites that may overlap must keep their given order,
 * while the others may move so that equal textures sit side by side. The fixture owns the images
 * and sprites, and its helpers count texture changes and decide independently whether two sprites
 * may touch.
 */
#include "graphics/RunOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Sprites that only RunOrder reads: textures are names, nothing is drawn.
class RunOrderTest : public ::testing::Test {
protected:
    Sprite* add(unsigned texture, float x, float y, float w, float h, bool screenFixed = false)
    {
        auto sprite = std::make_unique<Sprite>();
        // Texture 0 leaves the sprite without an image, and texture() answers 0 for it again.
        if (texture) {
            images.push_back(std::make_unique<Image>());
            images.back()->texture = std::make_shared<unsigned>(texture);
            sprite->image = images.back().get();
        }
        sprite->setSize(w, h);
        sprite->moveTo(x, y);
        sprite->screenFixed = screenFixed;
        sprites.push_back(std::move(sprite));
        given.push_back(sprites.back().get());
        return given.back();
    }

    static unsigned texture(const Sprite* sprite) { return sprite->image ? sprite->image->textureName() : 0; }

    static int switches(const std::vector<const Sprite*>& order)
    {
        int count = 0;
        for (size_t i = 1; i < order.size(); ++i)
            count += texture(order[i]) != texture(order[i - 1]);
        return count;
    }

    // Window rectangles of a and b, a pixel wider on each side, meet.
    static bool mayTouch(const Sprite* a, const Sprite* b, int viewX, int viewY)
    {
        // Sides count 0 left, 1 right, 2 bottom, 3 top; odd ones move out by +1, even ones by -1.
        // A left edge at 100 with viewX 25 gives 124, or 99 when screenFixed.
        const auto box = [viewX, viewY](const Sprite* s, int side) {
            const float shift = s->screenFixed ? 0.0f : static_cast<float>(side < 2 ? viewX : viewY);
            const int axisCorner[4] = {1, 3, 1, 0}; // left, right, bottom, top
            const Quad::Corner& corner = s->quad.corner[axisCorner[side]];
            return (side < 2 ? corner.x : corner.y) + shift + (side % 2 ? 1.0f : -1.0f);
        };
        // Strict comparisons on the widened boxes: a gap below 2 pixels still counts as touching,
        // a gap of exactly 2 does not.
        return box(a, 0) < box(b, 1) && box(b, 0) < box(a, 1) && box(a, 2) < box(b, 3) && box(b, 2) < box(a, 3);
    }

    // Held by pointer, so the addresses stored in sprite->image stay valid while the vector grows.
    std::vector<std::unique_ptr<Image>> images;
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::vector<Sprite*> given;
    RunOrder runOrder;
};

TEST_F(RunOrderTest, SpritesThatMayTouchKeepTheirOrderAndTheRestGroupByTexture)
{
    for (int i = 0; i < 3000; ++i) {
        Sprite* sprite = add(static_cast<unsigned>(i % 5), static_cast<float>((i * 7919) % 1000) - 100.0f,
                             static_cast<float>((i * 104729) % 800) - 100.0f + static_cast<float>(i % 3) * 0.3f,
                             14.0f + static_cast<float>(i % 4) * 9.5f, 10.0f + static_cast<float>(i % 3) * 7.25f,
                             i % 7 == 0);
        sprite->visible = i % 13 != 0;
    }
    const std::vector<const Sprite*>& order = runOrder.arrange(given, 25, -40, 800, 600);

    std::vector<const Sprite*> visible;
    std::copy_if(given.begin(), given.end(), std::back_inserter(visible), [](const Sprite* s) { return s->visible; });
    ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), visible.begin(), visible.end()));
    // Hidden sprites keep place 0, which means nothing, so the pair loop tests visibility before
    // it compares places.
    std::vector<size_t> place(sprites.size());
    for (size_t i = 0; i < order.size(); ++i)
        place[static_cast<size_t>(std::find(given.begin(), given.end(), order[i]) - given.begin())] = i;
    int broken = 0;
    for (size_t a = 0; a < given.size(); ++a)
        for (size_t b = a + 1; b < given.size(); ++b)
            if (given[a]->visible && given[b]->visible && place[a] > place[b] &&
                mayTouch(given[a], given[b], 25, -40))
                ++broken;
    EXPECT_EQ(broken, 0);
    // Neighbours in visible differ by 1 or 2 in i, so their textures always differ: 2769 visible
    // sprites make 2768 switches, and the arranged order must have fewer than 1384.
    EXPECT_LT(switches(order) * 2, switches(visible)) << "hardly regrouped";
}

TEST_F(RunOrderTest, SpritesApartShareOneRunPerTextureAndAPileStaysAsItIs)
{
    for (int i = 0; i < 40; ++i)
        add(static_cast<unsigned>(1 + i % 4), static_cast<float>(i % 8) * 100.0f, static_cast<float>(i / 8) * 100.0f,
            60, 60);
    // Sprites 60 wide stand 100 apart, so none touch and four textures need just three switches.
    EXPECT_EQ(switches(runOrder.arrange(given, 0, 0, 800, 600)), 3);

    given.clear();
    // The last sprite starts 39 pixels after the first, less than the width of 60, so every pair
    // overlaps and no swap is allowed.
    for (int i = 0; i < 40; ++i)
        add(static_cast<unsigned>(1 + i % 4), 300.0f + static_cast<float>(i), 200, 60, 60);
    const std::vector<const Sprite*>& pile = runOrder.arrange(given, 0, 0, 800, 600);
    EXPECT_TRUE(std::equal(pile.begin(), pile.end(), given.begin(), given.end()));
}

} // namespace
