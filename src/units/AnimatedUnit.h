#pragma once

#include "units/Unit.h"

// The base of every unit drawn from a sprite sheet: it runs a periodic
// action every action interval.
class AnimatedUnit : public Unit {
public:
    AnimatedUnit();

    void update(const int* elapsedMs) override;
    void readDefinition() override;
    // The periodic action: the unit's own colours come back after a tint.
    virtual void act();

protected:
    int actionTimer = 0;
    int actionInterval;
};
