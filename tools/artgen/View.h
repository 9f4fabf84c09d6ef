#pragma once

#include "Solid.h"
#include "Vec3.h"

// The game's camera, for drawing figures: an orthographic view from the
// viewer's side, looking down on the ground at 30 degrees, so that a circle
// on the ground shows half as high as wide, like the map's diamonds.
// Screen coordinates are in the figure's units, x to the right, y upward.
namespace view {

constexpr float sinElevation = 0.5f;
constexpr float cosElevation = 0.8660254f;

// Unit directions: the screen's right and up, and toward the viewer.
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 up{0, sinElevation, cosElevation};
constexpr Vec3 toViewer{0, -cosElevation, sinElevation};

// The line of sight through a screen point, starting far in front of
// everything a figure holds.
Ray rayThrough(float screenX, float screenY);

// The point of the ground (z = 0) that shows at a screen point.
Vec3 groundAt(float screenX, float screenY);

// The heading on the ground (radians from x toward y) of a creature that
// walks in the screen direction (dx, dy), y upward.
float headingOf(float dx, float dy);

} // namespace view
