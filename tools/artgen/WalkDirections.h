#pragma once

#include <vector>

// A walking direction of the creatures' sheets, one per row, with the
// screen direction it shows (y upward).
struct WalkDirection {
    const char* name;
    int dx;
    int dy;
};

// In the order of the sheets' rows, top to bottom.
const std::vector<WalkDirection>& walkDirections();
