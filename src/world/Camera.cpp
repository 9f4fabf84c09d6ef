#include "world/Camera.h"

#include "core/Settings.h"
#include "graphics/Graphics.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

#include <cmath>

Camera camera;

bool Camera::hasTarget() const
{
    return targetX && targetY && (targetUnit == 0 || unitManager.findUnit(targetUnit));
}

void Camera::apply()
{
    if (targetUnit != 0 && !hasTarget())
        clearTarget();
    Graphics::instance().translateView(static_cast<int>(-std::floor(x - offsetX)),
                                       static_cast<int>(-std::floor(y - offsetY)), 0);
    if (hasTarget() && (x != *targetX || y != *targetY))
        moveBy(*targetX - x, *targetY - y);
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

void Camera::follow(float* positionX, float* positionY)
{
    targetX = positionX;
    targetY = positionY;
    setMode(centred);
    apply();
}

void Camera::clearTarget()
{
    targetUnit = 0;
    targetX = nullptr;
    targetY = nullptr;
    setMode(corner);
}

void Camera::setTarget(unsigned unitId)
{
    clearTarget();
    Unit* unit = unitManager.findUnit(unitId);
    if (!unit)
        return;
    targetUnit = unitId;
    follow(&unit->x, &unit->y);
}

float Camera::viewLeft() const
{
    if (!hasTarget())
        return x;
    return mode == centred ? *targetX - static_cast<float>(settings.windows_width / 2) : *targetX;
}

float Camera::viewBottom() const
{
    if (!hasTarget())
        return y;
    return mode == centred ? *targetY - static_cast<float>(settings.windows_height / 2) : *targetY;
}
