/*
 * Turns shapes given in a creature's own frame into world-space solids and shadows for the Figure.
 * Positions go through at(), which turns them and adds the origin; half-axes are only turned, so
 * they don't depend on where the creature stands.
 */
#include "Rig.h"

#include "Capsule.h"
#include "Ellipsoid.h"

#include <cmath>

// Heading 0 faces +x with the right side toward -y. Both axes are level and of unit length, so
// radii keep their scale.
Rig::Rig(Figure& figure, float heading, Vec3 origin)
    : figure(figure), origin(origin), forward{std::cos(heading), std::sin(heading), 0},
      rightward{std::sin(heading), -std::cos(heading), 0}
{
}

Vec3 Rig::direction(Local offset) const
{
    return forward * offset.forward + rightward * offset.right + Vec3{0, 0, offset.up};
}

Vec3 Rig::at(Local point) const
{
    return origin + direction(point);
}

Rig Rig::raised(float height) const
{
    // The copy still adds to the same Figure, since that member is a reference.
    Rig lifted = *this;
    lifted.origin.z += height;
    return lifted;
}

void Rig::blob(Local centre, Local radii, Material material, float pitch) const
{
    // Length and height tilt together about the width axis, so the three half-axes stay
    // perpendicular at any pitch.
    const float c = std::cos(pitch);
    const float s = std::sin(pitch);
    const Vec3 length = direction({c, 0, s}) * radii.forward;
    const Vec3 width = direction({0, 1, 0}) * radii.right;
    const Vec3 height = direction({-s, 0, c}) * radii.up;
    figure.add(std::make_shared<Ellipsoid>(at(centre), length, width, height), material);
}

void Rig::limb(Local from, Local to, float radius, Material material) const
{
    limbBetween(at(from), at(to), radius, material);
}

void Rig::limbBetween(Vec3 from, Vec3 to, float radius, Material material) const
{
    figure.add(std::make_shared<Capsule>(from, to, radius), material);
}

void Rig::shadow(Local centre, float alongRadius, float acrossRadius, float strength) const
{
    Vec3 middle = at(centre);
    // Drops the height, so a raised rig still casts its shadow on the ground.
    middle.z = 0;
    figure.addShadow({middle, forward * alongRadius, rightward * acrossRadius, strength});
}
