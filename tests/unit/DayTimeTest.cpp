// The day clock: the parts of the day with their shades and names, the
// overlay, and the new day announced once per night.

#include "ConfigTestSupport.h"

#include "graphics/Sprite.h"
#include "world/DayTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// With day_length 6 a day takes 60 seconds: 2500 ms per hour.
const int msPerHour = 2500;

class DayTimeTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        openTestWindow();
        settings.day_length = 6;
        settings.windows_width = 800;
        settings.windows_height = 600;
        clock.start([this] { ++newDays; }, [this](const std::string& name) { shownName = name; });
    }

    void advance(double hours)
    {
        const int elapsed = static_cast<int>(hours * msPerHour + 0.5);
        clock.update(&elapsed);
    }

    DayTime clock;
    int newDays = 0;
    std::string shownName;
};

TEST_F(DayTimeTest, EachHourHasItsShadeAndName)
{
    const struct {
        double hour;
        int shade;
        const char* name;
    } cases[] = {
        {19, 32, "Evening"},  {21, 96, "Twilight"}, {22.5, 128, "Midnight"}, {3, 128, "Night"},
        {5, 64, "Dawn"},      {12, 0, "Noon"},      {14.5, 0, "Afternoon"},  {18, 0, "Afternoon"},
        {6, 0, "Morning"},    {4, 128, "Night"},    {22, 128, "Twilight"},   {1, 128, "Midnight"},
    };
    for (const auto& c : cases) {
        DayTime fresh;
        std::string name;
        fresh.start(nullptr, [&name](const std::string& shown) { name = shown; });
        // From 10:00, forward through midnight where needed.
        const int elapsed = static_cast<int>(std::fmod(c.hour - 10 + 24, 24) * msPerHour);
        fresh.update(&elapsed);
        EXPECT_FLOAT_EQ(fresh.currentHour(), static_cast<float>(c.hour));
        EXPECT_EQ(fresh.currentShade(), c.shade) << c.hour;
        EXPECT_EQ(name, c.name) << c.hour;

        // The overlay is black over the window, under the widgets, and takes
        // the shade when drawn.
        fresh.draw();
        const Sprite* overlay = fresh.overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->color->alpha, c.shade) << c.hour;
        EXPECT_EQ(overlay->color->red + overlay->color->green + overlay->color->blue, 0);
        EXPECT_FLOAT_EQ(overlay->quad.z, 4.0f);
        EXPECT_FLOAT_EQ(overlay->width, 800);
        EXPECT_FLOAT_EQ(overlay->height, 600);
    }
}

TEST_F(DayTimeTest, TheNewDayComesOncePerNightWhenAStepFallsBeforeTwo)
{
    advance(13.9);
    EXPECT_EQ(newDays, 0);
    advance(0.2); // 23.9 to 0.1
    EXPECT_NEAR(clock.currentHour(), 0.1, 1e-4);
    EXPECT_EQ(newDays, 1);
    for (int step = 0; step < 14; ++step)
        advance(0.15);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(shownName, "Night");

    // After 22:00 the next night may be announced, but a step that jumps
    // over the span before 2:00 never is.
    advance(22.5 - clock.currentHour());
    advance(23.4); // 21.9, without passing through the night
    EXPECT_NEAR(clock.currentHour(), 21.9, 1e-3);
    advance(4.6); // 2.5
    EXPECT_NEAR(clock.currentHour(), 2.5, 1e-3);
    EXPECT_EQ(newDays, 1);
    advance(21.0); // 23.5
    advance(1.0);  // 0.5
    EXPECT_EQ(newDays, 2);
}

TEST_F(DayTimeTest, WithoutADayLengthTheClockStandsStill)
{
    settings.day_length = 0;
    DayTime still;
    EXPECT_EQ(printed([&] { still.start(nullptr, nullptr); }), "3: day_length is 0: the day clock stands still.\n");
    const int elapsed = 5000;
    still.update(&elapsed);
    EXPECT_FLOAT_EQ(still.currentHour(), 10.0f);
    EXPECT_EQ(still.partName(), "Morning");
}

} // namespace
