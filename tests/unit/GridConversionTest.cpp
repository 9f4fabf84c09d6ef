// The grid conversions at the edges of the number range: far positions are
// clamped instead of overflowing (the sanitizer build traps an overflow).
#include "world/MapView.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

MapView viewOfShift(int shift)
{
    MapView view;
    view.shift = shift;
    return view;
}

TEST(GridConversion, FarPositionsAreClampedToTheLimit)
{
    const int limit = static_cast<int>(MapView::limit);
    const MapView view = viewOfShift(5);
    const float far = static_cast<float>(MapView::limit);
    // A far position converts as the position clamped to the limit.
    const struct {
        float x, y;
        float clampedX, clampedY;
    } worldCases[] = {
        {std::nanf(""), std::nanf(""), 0, 0},
        {1e30f, 1e30f, far, far},
        {-1e30f, 1e30f, -far, far},
        {0, 1.5e9f, 0, far},
        {std::numeric_limits<float>::infinity(), -1.5e9f, far, -far},
    };
    for (const auto& c : worldCases) {
        const GridPosition grid = view.worldToGrid(c.x, c.y);
        const GridPosition clamped = view.worldToGrid(c.clampedX, c.clampedY);
        EXPECT_EQ(grid.x, clamped.x) << c.x << "," << c.y;
        EXPECT_EQ(grid.y, clamped.y) << c.x << "," << c.y;
    }
    // Within the range nothing changes: the truncated halves, shifted.
    const GridPosition near = view.worldToGrid(64.5f, -0.5f);
    EXPECT_EQ(near.x, 1);
    EXPECT_EQ(near.y, -1);
    const struct {
        int x, y;
    } intCases[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {limit, -limit}};
    for (const auto& c : intCases) {
        int x = c.x, y = c.y;
        view.gridToScreen(x, y);
        EXPECT_LE(std::abs(static_cast<long long>(x)), limit) << c.x << "," << c.y;
        EXPECT_LE(std::abs(static_cast<long long>(y)), limit) << c.x << "," << c.y;
        x = c.x;
        y = c.y;
        view.screenToGrid(x, y);
        EXPECT_LE(std::abs(static_cast<long long>(x)), limit) << c.x << "," << c.y;
        EXPECT_LE(std::abs(static_cast<long long>(y)), limit) << c.x << "," << c.y;
    }
}

} // namespace
