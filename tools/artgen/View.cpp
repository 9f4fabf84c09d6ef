#include "View.h"

#include <cmath>

namespace view {

Ray rayThrough(float screenX, float screenY)
{
    const float far = 1000;
    return {right * screenX + up * screenY + toViewer * far, toViewer * -1};
}

Vec3 groundAt(float screenX, float screenY)
{
    return {screenX, screenY / sinElevation, 0};
}

float headingOf(float dx, float dy)
{
    // The ground looks shortened along y, so a screen diagonal is a heading
    // steeper than 45 degrees.
    return std::atan2(dy / sinElevation, dx);
}

} // namespace view
