#pragma once

#include "Raster.h"

// The status panel's pictures. The panel's rectangle and the bar frame's
// sizes are those the widget configs in data/defs/interface.defs use.
constexpr int panelWidth = 220;
constexpr int panelHeight = 124;
constexpr int barFrameWidth = 200;
constexpr int barFrameHeight = 20;

// A dark, slightly see-through rounded panel with a light rim, at the top
// left of a 256 by 128 picture.
Raster panelPicture();
// A light rounded rim, clear inside so that the bar under it shows, at the
// top left of a 256 by 32 picture.
Raster barFramePicture();
