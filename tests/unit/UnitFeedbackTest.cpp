// The feedback over the units, driven by the world's events as the game tells
// them: what a hit, a miss and a level-up show, where, for how long, and what
// is left once a unit has gone.

#include "LifeTestSupport.h"

#include "interface/UnitFeedback.h"
#include "units/Player.h"
#include "world/WorldEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const look = R"(feedback = { game = {
    font = "DejaVuSans", fontsize = 10, levelfontsize = 16,
    hitcolor = { 250, 240, 10 }, hurtcolor = { 240, 20, 20 }, misscolor = { 200, 200, 200 },
    levelcolor = { 20, 200, 250 }, shadowcolor = { 5, 5, 5 },
    textshow = 1000, textrise = 40, fade = 200,
    barwidth = 30, barheight = 4, barcolor = { 200, 0, 0 }, barbackcolor = { 20, 20, 20 },
    barshow = 3000, bary = 2, depth = 4.5,
} }
)";

// The walker's frames are 16 high: at scale 0.35 its picture's top is 2.8
// above its position, and the bar stands 2 higher.
constexpr float barOver = 2.8f + 2;
// Texts start above the bar, its height and 2 pixels for its frame.
constexpr float textOver = barOver + 4 + 2;

class UnitFeedbackTest : public LifeFixture {
protected:
    void SetUp() override
    {
        LifeFixture::SetUp();
        fillCells(12, 1);
        settings.fonts_path = "/usr/share/fonts/truetype/dejavu/";
        folder.write("look.defs", look);
        worldEvents().setListener(&feedback);
    }

    void TearDown() override
    {
        worldEvents().setListener(nullptr);
        feedback.clear();
        LifeFixture::TearDown();
    }

    void loadLook()
    {
        ASSERT_EQ(printed([] { config()->loadConfig("look.defs"); }), "");
        feedback.load();
        ASSERT_TRUE(feedback.active());
    }

    // The texts shown now, with their units.
    std::vector<std::pair<unsigned, std::string>> texts() const
    {
        std::vector<std::pair<unsigned, std::string>> shown;
        for (const auto& text : feedback.texts())
            shown.emplace_back(text.unit, text.text);
        return shown;
    }

    static std::vector<int> rgba(const Sprite& sprite)
    {
        return {sprite.color->red, sprite.color->green, sprite.color->blue, sprite.color->alpha};
    }

    UnitFeedback feedback;
};

TEST_F(UnitFeedbackTest, AHitShowsTheVictimsHealthAndTheDamageRisingUntilItsTimeIsUp)
{
    ASSERT_NO_FATAL_FAILURE(loadLook());
    auto* player = makeAs<Player>(1, 100, 100);
    auto* creature = makeAs(2, 130.4f, 100);
    const unsigned c = creature->unitId();
    player->attackNearest();

    ASSERT_EQ(feedback.bars().size(), 1u);
    const UnitFeedback::ShownBar bar = feedback.bars()[0];
    EXPECT_EQ(bar.unit, c);
    // 9.99 of 50 hit points gone: a fifth of the bar is empty.
    EXPECT_NEAR(bar.fill->width, 30 * (50 - 9.99f) / 50, 1e-3);
    EXPECT_FLOAT_EQ(bar.fill->x, std::floor(130.4f - 15));
    EXPECT_FLOAT_EQ(bar.fill->y, std::floor(100 + barOver));
    EXPECT_EQ(rgba(*bar.fill), (std::vector<int>{200, 0, 0, 255}));
    ASSERT_NE(bar.back, nullptr);
    EXPECT_FLOAT_EQ(bar.back->width, 32) << "a frame of one pixel";
    EXPECT_LT(bar.back->quad.z, bar.fill->quad.z);

    // The damage, whole, in the hit colour over the victim's bar.
    EXPECT_EQ(texts(), (std::vector<std::pair<unsigned, std::string>>{{c, "10"}}));
    const Sprite* number = feedback.texts()[0].picture;
    EXPECT_GT(number->width, 0);
    EXPECT_FLOAT_EQ(number->x, std::floor(130.4f - number->width / 2));
    EXPECT_FLOAT_EQ(number->y, std::floor(100 + textOver));
    EXPECT_EQ(rgba(*number), (std::vector<int>{250, 240, 10, 255}));
    EXPECT_GT(number->quad.z, bar.fill->quad.z);
    EXPECT_FALSE(number->screenFixed) << "it moves with the world";

    // Halfway it has risen half of 40 pixels, and follows its unit.
    creature->x += 50;
    feedback.update(500);
    EXPECT_FLOAT_EQ(number->y, std::floor(100 + textOver + 20));
    EXPECT_FLOAT_EQ(number->x, std::floor(180.4f - number->width / 2));
    // In the last 200 ms it fades out; then it goes, while the bar stays.
    feedback.update(400);
    EXPECT_EQ(number->color->alpha, 127);
    feedback.update(100);
    EXPECT_EQ(texts().size(), 0u);
    ASSERT_EQ(feedback.bars().size(), 1u);

    // A second hit shows the bar for its whole time again.
    creature->x -= 50;
    player->attackNearest();
    feedback.update(2999);
    EXPECT_EQ(feedback.bars().size(), 1u);
    feedback.update(1);
    EXPECT_EQ(feedback.bars().size(), 0u);
}

TEST_F(UnitFeedbackTest, TheHeroHurtAMissAndALevelShowEachInTheirColour)
{
    ASSERT_NO_FATAL_FAILURE(loadLook());
    auto* player = makeAs<Player>(1, 100, 100);
    auto* creature = makeAs(2, 110, 100);
    const unsigned p = player->unitId();
    const unsigned c = creature->unitId();

    creature->attack(player);
    ASSERT_EQ(feedback.texts().size(), 1u);
    EXPECT_EQ(rgba(*feedback.texts()[0].picture), (std::vector<int>{240, 20, 20, 255})) << "a hit on the hero";
    // The hero strikes back at once: both numbers can be read, the earlier
    // lifted above the later.
    player->attackNearest();
    ASSERT_EQ(texts(), (std::vector<std::pair<unsigned, std::string>>{{p, "10"}, {c, "10"}}));
    const Sprite& earlier = *feedback.texts()[0].picture;
    const Sprite& later = *feedback.texts()[1].picture;
    EXPECT_GE(earlier.y, later.y + later.height);

    creature->x = 400;
    feedback.update(1000);
    player->attackNearest();
    EXPECT_EQ(texts(), (std::vector<std::pair<unsigned, std::string>>{{p, "miss"}}));
    EXPECT_EQ(rgba(*feedback.texts()[0].picture), (std::vector<int>{200, 200, 200, 255}));
    EXPECT_EQ(feedback.bars().size(), 2u) << "a miss hurts nobody";

    // Of levels reached at once only the last one shows, in its larger font.
    player->levelUp(2);
    EXPECT_EQ(texts(), (std::vector<std::pair<unsigned, std::string>>{{p, "miss"}, {p, "Level 3!"}}));
    const Sprite& level = *feedback.texts()[1].picture;
    EXPECT_EQ(rgba(level), (std::vector<int>{20, 200, 250, 255}));
    EXPECT_GT(level.height, feedback.texts()[0].picture->height);
}

TEST_F(UnitFeedbackTest, AUnitThatGoesTakesItsBarAndLeavesItsTextWhereItStood)
{
    ASSERT_NO_FATAL_FAILURE(loadLook());
    auto* player = makeAs<Player>(1, 100, 100);
    auto* creature = makeAs(2, 120, 100);
    player->attackNearest();
    feedback.update(100);
    const Sprite* number = feedback.texts()[0].picture;
    const float x = number->x;
    unitManager().removeUnit(creature);

    feedback.update(500);
    EXPECT_EQ(feedback.bars().size(), 0u);
    ASSERT_EQ(feedback.texts().size(), 1u);
    EXPECT_FLOAT_EQ(number->x, x);
    EXPECT_FLOAT_EQ(number->y, std::floor(100 + textOver + 24)) << "still rising";
    feedback.update(400);
    EXPECT_EQ(feedback.texts().size(), 0u);
}

TEST_F(UnitFeedbackTest, NothingShowsWithoutTheLookOrOutsideTheWindow)
{
    auto* player = makeAs<Player>(1, 100, 100);
    auto* creature = makeAs(2, 110, 100);
    feedback.load();
    EXPECT_FALSE(feedback.active());
    player->attackNearest();
    player->levelUp(1);
    EXPECT_EQ(feedback.texts().size() + feedback.bars().size(), 0u) << "no look";

    // The view is the window from the world's origin: 800 by 600.
    ASSERT_NO_FATAL_FAILURE(loadLook());
    player->placeAt(790, 100);
    creature->placeAt(810, 100);
    player->attackNearest();
    EXPECT_LT(creature->param("hp"), 50) << "hit";
    creature->levelUp(1);
    player->placeAt(-10, 100);
    player->attackNearest();
    EXPECT_EQ(feedback.texts().size() + feedback.bars().size(), 0u) << "outside";
}

} // namespace
