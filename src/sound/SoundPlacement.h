#pragma once

// Where an effect sounds from, heard from the middle of the window: its
// loudness and the gain of each side.
struct Placement {
    bool audible = false;
    float volume = 0; // 0 to 1
    float left = 0;   // 0 to 1
    float right = 0;
};

// An effect dx, dy pixels from the view's centre: at full volume within a
// quarter of a window's width or height (the larger), fading to nothing a
// whole window away and not played beyond. It leans to its side as far as
// the window's edge, where the other side keeps a quarter.
Placement placeEffect(float dx, float dy, int windowWidth, int windowHeight);
