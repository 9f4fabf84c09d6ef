#include "CreatureSheet.h"

#include "FigureRenderer.h"
#include "View.h"
#include "WalkDirections.h"

#include <optional>

namespace {

// Drawn at about a third of this at the start, a creature still shows
// some 50 pixels tall.
constexpr int frameSize = 191;
constexpr int walkingFrames = 4;

// Bold lines, so that the creature still reads at a third of its size.
const Ink creatureInk{2.6f, 1.3f, 3.0f, {0.12f, 0.09f, 0.13f, 1}};

Stride strideAt(int row, int column)
{
    const WalkDirection& direction = walkDirections()[static_cast<size_t>(row)];
    return {view::headingOf(static_cast<float>(direction.dx), static_cast<float>(direction.dy)),
            column * 3.14159265f / 2};
}

Figure posed(PoseFigure pose, int row, int column)
{
    Figure figure;
    pose(figure, strideAt(row, column));
    return figure;
}

} // namespace

FrameGrid creatureGrid()
{
    return {frameSize, frameSize, walkingFrames, static_cast<int>(walkDirections().size())};
}

Raster creatureFrame(PoseFigure pose, int row, int column)
{
    const FrameGrid grid = creatureGrid();
    std::optional<ScreenBox> all;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const ScreenBox box = boundsOf(posed(pose, r, c));
            all = all ? unite(*all, box) : box;
        }
    const float fill = 0.8f * frameSize - 2 * creatureInk.outline;
    const Framing framing = fitInto(*all, frameSize / 2.0f, frameSize / 2.0f, fill, fill);
    return renderFigure(posed(pose, row, column), frameSize, frameSize, framing, creatureInk);
}
