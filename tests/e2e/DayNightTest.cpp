// The day clock seen in the real game's window: with a day of forty seconds
// the still world darkens to half its brightness at night, under a black
// overlay of opacity 128, and lightens again in the morning.
#include "RunningGameTest.h"

#include <gtest/gtest.h>

namespace {

double meanBrightness(const RgbImage& picture)
{
    double sum = 0;
    for (unsigned char channel : picture.pixels)
        sum += channel;
    return picture.pixels.empty() ? 0 : sum / picture.pixels.size();
}

using DayNight = RunningGameTest;

TEST_F(DayNight, TheWindowDarkensAtNightAndLightensAgain)
{
    // The clock starts at 10 o'clock: night falls after twenty seconds and
    // lasts ten. Every step of a pass advances it by the whole pass, so a
    // slow machine running two steps a pass sees it go up to twice as fast:
    // the night must still outlast several grabs of a busy sanitizer build.
    folder.writeMinimalGame("day_length = 4,\n");
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();

    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return meanBrightness(p) > 20; }, &picture))
        << game.report();
    const double day = meanBrightness(picture);
    // Night's overlay halves every channel; dusk and dawn lie between.
    EXPECT_TRUE(game.waitForPicture(
        [day](const RgbImage& p) { return std::abs(meanBrightness(p) - day * 127 / 255) < 2; }, &picture))
        << "day " << day << ", darkest seen last " << meanBrightness(picture);
    EXPECT_TRUE(game.waitForPicture([day](const RgbImage& p) { return std::abs(meanBrightness(p) - day) < 1; },
                                    &picture))
        << "day " << day << ", last " << meanBrightness(picture);
}

} // namespace
