#pragma once

#include <cstdint>

// How frames keep the display's pace. On a desktop the buffer swap waits for
// the display where the driver offers it, and the loop sleeps between
// passes; in a browser the page shows a frame when the loop yields to it, so
// a pass waits for the browser's next animation frame instead.

// Before the window is opened: asks the driver to wait for the display at
// each swap; PELLAMORE_SWAP_INTERVAL=0 turns that off for benchmarks.
void askForDisplayPacing();

// Between two passes: sleeps for the milliseconds, or, in a browser, until
// its next animation frame whatever the milliseconds.
void waitBeforeNextPass(std::uint32_t milliseconds);
