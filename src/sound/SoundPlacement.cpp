#include "sound/SoundPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// How far an effect at the window's edge leans to its side.
constexpr float sidewaysLean = 0.75f;

} // namespace

Placement placeEffect(float dx, float dy, int windowWidth, int windowHeight)
{
    Placement placed;
    const float reach = static_cast<float>(std::max({windowWidth, windowHeight, 1}));
    const float near = reach / 4;
    const float distance = std::hypot(dx, dy);
    // Written so that a position that is not a number is not heard.
    if (!(distance < reach))
        return placed;
    placed.audible = true;
    placed.volume = distance <= near ? 1.0f : (reach - distance) / (reach - near);
    const float halfWidth = static_cast<float>(std::max(windowWidth, 2)) / 2;
    const float lean = std::clamp(dx / halfWidth, -1.0f, 1.0f) * sidewaysLean;
    placed.left = std::min(1.0f, 1.0f - lean);
    placed.right = std::min(1.0f, 1.0f + lean);
    return placed;
}
