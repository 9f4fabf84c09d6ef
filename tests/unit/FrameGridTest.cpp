// Which frame grids fit the sheet they are cut from.
#include "units/AnimationRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrameGrid, FitsWhenItsFramesLieWithinTheImage)
{
    const struct {
        int width, height, columns, rows;
        int imageWidth, imageHeight;
        bool fits;
    } cases[] = {
        {127, 127, 4, 8, 512, 1024, true}, // one pixel apart, the last gap inside
        {64, 64, 2, 1, 128, 64, true},     // no room for the gaps: they run past the edge
        {64, 64, 3, 1, 128, 64, false},
        {64, 65, 2, 1, 128, 64, false},
        {0, 0, 0, 0, 64, 64, true},
        {32, 32, 2147483647, 2147483647, 64, 64, false},
        {2147483647, 32, 2, 1, 64, 64, false},
        {1, 1, 64, 64, 64, 64, true},
        {1, 1, 65, 64, 0, 0, false}, // without an image only the count counts
        {1, 1, 64, 64, 0, 0, true},
        {-32, 32, 1, 1, 64, 64, false},
        {32, 32, -1, 1, 64, 64, false},
    };
    for (const auto& c : cases) {
        AnimationRecord record;
        record.width = c.width;
        record.height = c.height;
        record.imagecols = c.columns;
        record.imagerows = c.rows;
        EXPECT_EQ(frameGridFits(record, c.imageWidth, c.imageHeight), c.fits)
            << c.columns << " x " << c.rows << " of " << c.width << "x" << c.height << " in " << c.imageWidth << "x"
            << c.imageHeight;
    }
}

TEST(FrameGrid, ADirectionFitsWhenItsFramesAreFramesOfTheGrid)
{
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    const struct {
        double first, count;
        int columns, rows;
        bool fits;
    } cases[] = {
        {0, 4, 4, 2, true},
        {4, 4, 4, 2, true}, // the last four of eight
        {5, 4, 4, 2, false},
        {7, 1, 4, 2, true},
        {7, 0, 4, 2, true}, // no count still shows the first frame
        {8, 0, 4, 2, false},
        {7.9, 1.9, 4, 2, true}, // read as 7 and 1
        {-1, 2, 4, 2, false},
        {0, -1, 4, 2, false},
        {-0.5, 1, 4, 2, false},
        {2147483647, 4, 4, 2, false},
        {2, 2147483647, 4, 2, false},
        {inf, 4, 4, 2, false},
        {0, inf, 4, 2, false},
        {nan, 4, 4, 2, false},
        {0, nan, 4, 2, false},
        {0, 1, 0, 0, false}, // a unit without a grid has no frame to show
        {0, 1, -1, -1, false},
        {4294836224.0, 1, 65535, 65535, true}, // beyond the int range, still exact
        {4294836225.0, 1, 65535, 65535, false},
    };
    for (const auto& c : cases) {
        AnimationRecord record;
        record.imagecols = c.columns;
        record.imagerows = c.rows;
        EXPECT_EQ(directionFramesFit(c.first, c.count, record), c.fits)
            << c.first << ", " << c.count << " in " << c.columns << " x " << c.rows;
    }
    EXPECT_EQ(directionFramesText(2147483647, 4), "first frame 2147483647 and count 4");
    EXPECT_EQ(directionFramesText(inf, -0.5), "first frame inf and count -0.5");
}

} // namespace
