#pragma once

#include "Figure.h"
#include "FrameGrid.h"
#include "Raster.h"
#include "Stride.h"

// Builds a creature's figure for one frame of its walk.
using PoseFigure = void (*)(Figure& figure, const Stride& stride);

// A creature's walking sheet: a row per walking direction (in the order of
// walkDirections), four frames of the walking cycle per row.
FrameGrid creatureGrid();

// The frame in that row and column. All frames of a creature share one
// scale and one ground point, chosen so that the creature, in whatever
// direction and step, stays centred and fills about 80% of a frame.
Raster creatureFrame(PoseFigure pose, int row, int column);
