#pragma once

#include "units/AnimatedUnit.h"

// Food that stands still and goes when its "hp" is eaten up (type code 3).
class Plant : public AnimatedUnit {
public:
    void update(const int* elapsedMs) override;
    bool load(unsigned newId) override;
    // Also "nutritive".
    void readDefinition() override;
    bool isEdible() const override { return true; }
    void takeDamage(float amount) override;
};
