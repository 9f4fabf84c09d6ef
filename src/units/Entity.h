#pragma once

#include "units/DynamicUnit.h"
#include "units/WalkProgress.h"

// A creature of the world (type code 2). It wanders, fights back whoever hit
// it, chases its opponent and flees when badly hurt; it never starts a fight
// and never looks for food.
class Entity : public DynamicUnit {
public:
    void update(const int* elapsedMs) override;
    void act() override;

    // Starts a walk to the point unless one is under way: a walk is never redirected.
    void setMoveTarget(float tx, float ty);
    // One step of the walk; arrived within 2 pixels on both axes. A walk that
    // gets nowhere for a second ends too, so the creature's rules pick anew.
    void walkStep(const int* elapsedMs);

    bool walking() const { return hasMoveTarget; }
    float moveTargetX() const { return targetX; }
    float moveTargetY() const { return targetY; }

private:
    float targetX = 0;
    float targetY = 0;
    bool hasMoveTarget = false;
    WalkProgress progress;

    float distanceToMoveTarget() const;
};
