/*
 * Shifts the drawn view to the camera's position and keeps that position on a followed object. The
 * object's position is not stored: apply, viewLeft and viewBottom each ask targetPosition, which
 * succeeds only with an id and a lookup that still finds it. The mode decides what x and y mean,
 * and setMode sets the offsets to match.
 */
#include "world/Camera.h"

#include "config/Settings.h"
#include "core/ClampedInt.h"
#include "world/MapView.h"
#include "graphics/Graphics.h"

#include <cmath>


bool Camera::targetPosition(float* targetX, float* targetY) const
{
    return target != 0 && lookup && lookup(target, targetX, targetY);
}

void Camera::apply()
{
    float targetX = 0;
    float targetY = 0;
    const bool following = targetPosition(&targetX, &targetY);
    // A vanished target is dropped before the shift, so this frame already uses corner mode's zero
    // offsets.
    if (target != 0 && !following)
        clearTarget();
    // With x at 500 and a centred offset of 400 the view shifts by -100.
    Graphics::instance().translateView(clampedInt(-std::floor(x - offsetX), MapView::limit),
                                       clampedInt(-std::floor(y - offsetY), MapView::limit), 0);
    if (following && (x != targetX || y != targetY))
        moveBy(targetX - x, targetY - y);
}

void Camera::moveBy(float dx, float dy)
{
    x += dx;
    y += dy;
}

void Camera::setMode(int newMode)
{
    if (newMode == mode)
        return;
    mode = newMode;
    const bool isCentred = mode == centred;
    offsetX = isCentred ? static_cast<float>(settings.windows_width >> 1) : 0.0f;
    offsetY = isCentred ? static_cast<float>(settings.windows_height >> 1) : 0.0f;
}

void Camera::clearTarget()
{
    target = 0;
    lookup = nullptr;
    setMode(corner);
}

void Camera::setTarget(unsigned id, PositionLookup positionOf)
{
    clearTarget();
    float targetX = 0;
    float targetY = 0;
    // The old target is already cleared here, so a failed lookup leaves a free camera. The
    // position found is discarded because apply asks again.
    if (id == 0 || !positionOf || !positionOf(id, &targetX, &targetY))
        return;
    target = id;
    lookup = positionOf;
    setMode(centred);
    apply();
}

float Camera::viewLeft() const
{
    float targetX = 0;
    float targetY = 0;
    if (!targetPosition(&targetX, &targetY))
        return x;
    return mode == centred ? targetX - static_cast<float>(settings.windows_width / 2) : targetX;
}

float Camera::viewBottom() const
{
    float targetX = 0;
    float targetY = 0;
    if (!targetPosition(&targetX, &targetY))
        return y;
    return mode == centred ? targetY - static_cast<float>(settings.windows_height / 2) : targetY;
}
