// Checks the unit sheets against the way the game cuts and shows them.

#include "CreatureSheet.h"
#include "Generated.h"
#include "UnitSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Takes frames to repeat every width + 1 pixels, the extra one being the gutter. With a width of
// 10, pixels 0 to 10 count as column 0, and the last of them fails the width test. A coordinate of
// -1 divides to 0 and passes as inside, so callers must treat the image's left and top edges
// themselves.
bool insideFrameOf(const FrameGrid& grid, int x, int y)
{
    const int column = x / (grid.width + 1);
    const int row = y / (grid.height + 1);
    return column < grid.columns && row < grid.rows && x - grid.frameLeft(column) < grid.width &&
           y - grid.frameTop(row) < grid.height;
}

// Pixels of a frame that are clearly drawn.
int drawnPixels(const Raster& image, const FrameGrid& grid, int row, int column)
{
    int drawn = 0;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            drawn += image.at(grid.frameLeft(column) + x, grid.frameTop(row) + y).a >= 0.5f;
    return drawn;
}

// Share of a frame's pixels that differ between two frames.
float changedShare(const Raster& image, const FrameGrid& grid, int rowA, int columnA, int rowB, int columnB)
{
    int changed = 0;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const Rgba& a = image.at(grid.frameLeft(columnA) + x, grid.frameTop(rowA) + y);
            const Rgba& b = image.at(grid.frameLeft(columnB) + x, grid.frameTop(rowB) + y);
            // The differences of the four channels are added up, so 0.1 in three of them makes 0.3
            // and counts, while faint changes do not.
            changed += std::fabs(a.a - b.a) + std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.2f;
        }
    // Clear pixels count in the total too, so even a figure that changes completely gives a share
    // well below 1 when it fills little of the frame.
    return changed / static_cast<float>(grid.width * grid.height);
}

} // namespace

// Checks each sheet's size first, then that nothing is drawn outside the frames or on their
// outermost pixels, and last that no frame is nearly empty.
TEST(ArtUnitSheets, DrawEveryFrameInsideItsCellAndLeaveTheRestClear)
{
    for (const UnitSheet& sheet : unitSheets()) {
        SCOPED_TRACE(sheet.image());
        const FrameGrid& grid = sheet.grid;
        const Raster& image = generatedImage(sheet.image());
        // The sizes are asserted because the loops below read pixels by the grid's measures and
        // would otherwise run past the image.
        ASSERT_EQ(image.width(), grid.imageWidth());
        ASSERT_EQ(image.height(), grid.imageHeight());
        // A power of two shares no bit with the number below it: 256 & 255 is 0, while 96 & 95 is
        // 64.
        EXPECT_EQ(image.width() & (image.width() - 1), 0);
        EXPECT_EQ(image.height() & (image.height() - 1), 0);
        ASSERT_LE(grid.frameLeft(grid.columns - 1) + grid.width, image.width());
        ASSERT_LE(grid.frameTop(grid.rows - 1) + grid.height, image.height());

        // The gutters, the padding and each frame's own border stay clear,
        // so no frame shows a sliver of its neighbour and nothing is cut off
        // at a frame's edge.
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // A pixel is on the border when it or one of its four direct neighbours lies
                // outside the frames. Column 0 and row 0 are named separately, since
                // insideFrameOf() takes a coordinate of -1 for inside.
                const bool onBorder = !insideFrameOf(grid, x, y) || !insideFrameOf(grid, x - 1, y) ||
                                      !insideFrameOf(grid, x + 1, y) || !insideFrameOf(grid, x, y - 1) ||
                                      !insideFrameOf(grid, x, y + 1) || x == 0 || y == 0;
                outside += onBorder && image.at(x, y).a != 0;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn on a frame's border or outside the frames";

        // More than a twentieth of the frame must be at least half opaque.
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                EXPECT_GT(drawnPixels(image, grid, row, column), grid.width * grid.height / 20)
                    << "frame in row " << row << ", column " << column << " is nearly empty";
    }
}

// Compares frames with each other for movement and direction, then measures the box that holds the
// figure over the whole sheet.
TEST(ArtCreatureSheets, WalkInEightDistinctDirectionsCentredInTheirFrames)
{
    const FrameGrid grid = creatureGrid();
    for (const char* unit : {"hero", "wolf", "boar", "beetle"}) {
        SCOPED_TRACE(unit);
        const UnitSheet* sheet = findUnitSheet(unit);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->grid.columns, 4);
        EXPECT_EQ(sheet->grid.rows, 8);
        const Raster& image = generatedImage(sheet->image());

        for (int row = 0; row < grid.rows; ++row) {
            // The remainder makes the last frame compare with the first, so the step that closes
            // the walking loop is checked too.
            for (int column = 0; column < grid.columns; ++column)
                EXPECT_GT(changedShare(image, grid, row, column, row, (column + 1) % grid.columns), 0.01f)
                    << "walking frames " << column << " and " << column + 1 << " of row " << row << " look alike";
            // Compares only earlier rows, so each pair of directions is tested once, by its first
            // frames.
            for (int other = 0; other < row; ++other)
                EXPECT_GT(changedShare(image, grid, row, 0, other, 0), 0.03f)
                    << "rows " << other << " and " << row << " look alike";
        }

        // All frames together: centred, and filling about 80% of a frame.
        int left = grid.width;
        // The bounds start reversed, so the first drawn pixel sets all four. Coordinates are
        // relative to the frame, which lays every frame over the others in one box.
        int right = -1;
        int top = grid.height;
        int bottom = -1;
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                for (int y = 0; y < grid.height; ++y)
                    for (int x = 0; x < grid.width; ++x)
                        if (image.at(grid.frameLeft(column) + x, grid.frameTop(row) + y).a >= 0.5f) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
        // Pixel indices run from 0 to width - 1, so a frame 100 wide has its middle at 49.5; the
        // box may be off by 5 pixels.
        EXPECT_NEAR((left + right) / 2.0f, (grid.width - 1) / 2.0f, 5);
        EXPECT_NEAR((top + bottom) / 2.0f, (grid.height - 1) / 2.0f, 5);
        // Both ends belong to the box, hence the 1: from 10 to 89 is 80 pixels, within the 70 to
        // 90 allowed in a frame 100 wide.
        const int larger = std::max(right - left, bottom - top) + 1;
        EXPECT_GE(larger, grid.width * 0.7f);
        EXPECT_LE(larger, grid.width * 0.9f);
    }
}

// Looks only at the second of the sheet's two frames, which holds the stain.
TEST(ArtCorpseSheet, BloodStainIsWhiteSoSheddingTintsItExactly)
{
    const UnitSheet* sheet = findUnitSheet("corpse");
    ASSERT_NE(sheet, nullptr);
    const FrameGrid& grid = sheet->grid;
    ASSERT_EQ(grid.columns * grid.rows, 2);
    const Raster& image = generatedImage(sheet->image());
    int notWhite = 0;
    int soft = 0;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const Rgba& pixel = image.at(grid.frameLeft(1) + x, y);
            // The colour of a fully clear pixel does not show, so it is not judged.
            if (pixel.a == 0)
                continue;
            // The weakest channel decides, so a tinted pixel such as (1, 0.8, 1) counts as not
            // white.
            notWhite += std::min({pixel.r, pixel.g, pixel.b}) < 0.85f;
            soft += pixel.a < 0.5f;
        }
    EXPECT_EQ(notWhite, 0);
    EXPECT_GT(soft, 50) << "the stain needs soft edges";
}
