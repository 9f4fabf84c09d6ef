#pragma once

// One frame of a walking cycle of four: the legs move in two pairs (for a
// walker on two legs, one leg each) that take turns, a quarter cycle per
// frame. The first frame has both pairs on the ground, the first pair
// forward; in the second the other pair swings forward, lifted.
struct Stride {
    float heading; // on the ground, radians from x toward y
    float phase;   // radians; a quarter turn per frame

    // Where the feet of a pair are: -1 back to 1 forward of the hip.
    float swing(int pair) const;
    // How high a pair's feet are off the ground, 0 to 1.
    float lift(int pair) const;
    // How far the body rises, 0 to 1: highest while the pairs pass.
    float bob() const;
};
