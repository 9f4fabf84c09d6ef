#pragma once

#include "Rig.h"
#include "Stride.h"

// A leg that walks: how far its foot steps and rises, how thick it is, and
// the foot at its end.
struct LegShape {
    float step;   // foot reach forward and back of the hip
    float rise;   // foot height at the top of its swing
    float radius;
    Material leg;
    Local foot;   // half-axes of the foot
    Material footMaterial;
};

// A leg from the hip, in the body's frame, straight down to a foot on the
// ground under it, placed by the leg's pair in the stride.
void addLeg(const Rig& body, const Rig& ground, Local hip, int pair, const Stride& stride, const LegShape& shape);
