#include "units/Entity.h"

#include <cmath>
#include <cstdlib>

namespace {

// The sign of a distance, 0 inside the dead zone of 2 pixels (and for a
// distance that is not a number).
int stepToward(float distance)
{
    if (!(std::fabs(distance) >= 2.0f))
        return 0;
    return distance < 0 ? -1 : 1;
}

} // namespace

void Entity::update(const int* elapsedMs)
{
    DynamicUnit::update(elapsedMs);
    if (isDeleted())
        return;
    const Unit* fought = target();
    if (fought && !fought->isDeleted()) {
        const float distance = distanceTo(fought);
        if (param(Param::hpmax) >= 3.0f * param(Param::hp) && distance < 500.0f) {
            const float sx = x < fought->x ? -1.0f : 1.0f;
            const float sy = y < fought->y ? -1.0f : 1.0f;
            setMoveTarget(x + 500.0f * sx, y + 500.0f * sy);
        } else if (distance > scale * 100.0f) {
            setMoveTarget(fought->x, fought->y);
        }
    }
    walkStep(elapsedMs);
}

void Entity::act()
{
    DynamicUnit::act();
    Unit* fought = target();
    if (fought && !fought->isDeleted()) {
        if (scale * 100.0f > distanceTo(fought))
            attack(fought);
        return;
    }
    if (hasMoveTarget)
        return;
    // x is drawn first; the order fixes where creatures go in every run.
    const int ox = std::rand() % 300 - 150;
    const int oy = std::rand() % 300 - 150;
    setMoveTarget(x + static_cast<float>(ox), y - static_cast<float>(oy));
}

void Entity::setMoveTarget(float tx, float ty)
{
    if (hasMoveTarget)
        return;
    targetX = tx;
    targetY = ty;
    hasMoveTarget = true;
    progress.start(distanceToMoveTarget(), distanceWalked());
}

void Entity::walkStep(const int* elapsedMs)
{
    if (!hasMoveTarget) {
        resetFrame();
        return;
    }
    const int dx = stepToward(targetX - x);
    const int dy = stepToward(targetY - y);
    if (dx == 0 && dy == 0) {
        hasMoveTarget = false;
        return;
    }
    move(dx, dy, elapsedMs);
    // Thrown back by a rock again and again, the creature would never reach
    // its target and never take another.
    if (progress.stalled(distanceWalked(), *elapsedMs, [this] { return distanceToMoveTarget(); }))
        hasMoveTarget = false;
}

float Entity::distanceToMoveTarget() const
{
    return std::sqrt((targetX - x) * (targetX - x) + (targetY - y) * (targetY - y));
}
