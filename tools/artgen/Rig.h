#pragma once

#include "Figure.h"

// A point or offset in a creature's own frame: forward along its heading,
// to its right side, and up, from the ground under its centre.
struct Local {
    float forward;
    float right;
    float up;
};

// Builds a figure in a creature's own frame, placed on the ground at
// origin and turned to a heading.
class Rig {
public:
    Rig(Figure& figure, float heading, Vec3 origin = {});

    Vec3 at(Local point) const;
    // The same frame, lifted off the ground by height.
    Rig raised(float height) const;

    // An ellipsoid with half-axes along the creature's frame; pitch (radians)
    // tilts its forward half-axis upward.
    void blob(Local centre, Local radii, Material material, float pitch = 0) const;
    void limb(Local from, Local to, float radius, Material material) const;
    // A limb between two points of space, for one that joins two frames.
    void limbBetween(Vec3 from, Vec3 to, float radius, Material material) const;
    // A round shadow on the ground, stretched along the heading.
    void shadow(Local centre, float alongRadius, float acrossRadius, float strength) const;

private:
    Vec3 direction(Local offset) const;

    Figure& figure;
    Vec3 origin;
    Vec3 forward;
    Vec3 rightward;
};
