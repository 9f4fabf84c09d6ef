#pragma once

#include "Raster.h"

// The interface's pictures. The panels' rectangles and the bar frame's
// sizes are those the widget configs in data/defs/interface.defs use.
constexpr int panelWidth = 220;
constexpr int panelHeight = 124;
constexpr int barFrameWidth = 200;
constexpr int barFrameHeight = 20;
constexpr int helpPanelWidth = 240;
constexpr int helpPanelHeight = 244;
constexpr int findingsPanelWidth = 780;
constexpr int findingsPanelHeight = 184;

// A dark, slightly see-through rounded panel with a light rim, at the top
// left of a 256 by 128 picture.
Raster panelPicture();
// The help panel: as the status panel, larger and a little less see-through
// so that its lines read well over any ground, at the top left of a 256 by
// 256 picture.
Raster helpPanelPicture();
// The panel under the findings of a refused reload, wide enough for a line
// of the data checker, at the top left of a 1024 by 256 picture.
Raster findingsPanelPicture();
// A light rounded rim, clear inside so that the bar under it shows, at the
// top left of a 256 by 32 picture.
Raster barFramePicture();
