#pragma once

#include "FrameGrid.h"
#include "Raster.h"

// The frames of the plants and of the corpse, which the player's creature
// eats. Every drawer takes the frame's row and column in its sheet.

// A plant's sheet: one frame, drawn at full size beside creatures drawn at
// about 45 to 55 pixels.
FrameGrid plantGrid();
Raster berryBushFrame(int row, int column);
Raster mushroomFrame(int row, int column);

// The corpse's sheet: the body lying on its side, then the blood stain in
// white, which the game tints with the dead creature's blood colour. The
// game lays the stain under the body half a frame higher (and, at full size,
// a quarter frame to the right), so the body lies in the upper part of its
// frame and the pool in the lower part of its own, wider than the body.
FrameGrid corpseGrid();
Raster corpseFrame(int row, int column);
