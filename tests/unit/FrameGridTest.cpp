// Which frame grids fit the sheet they are cut from.
#include "units/AnimationRecord.h"

#include <gtest/gtest.h>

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

} // namespace
