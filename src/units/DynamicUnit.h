#pragma once

#include "units/AnimatedUnit.h"

// The frames of one walking direction: the first frame and how many follow.
struct DirectionFrames {
    int first = 0;
    int count = 0;
};

// The base of the units that walk: creatures and the player's creature.
class DynamicUnit : public AnimatedUnit {
public:
    // The walking directions, in the order of `directions`.
    static const char* const directionNames[8];

    bool load(unsigned newId) override;
    // Reads the walking directions from the definition field "animation".
    bool loadAnimation() override;
    // Raises the level count times; each level makes the unit bigger and tougher.
    virtual void levelUp(int count);

    // Shows the first frame of the last direction walked.
    void resetFrame();
    // The frame for the distance walked: one frame further every 20 pixels.
    int walkingFrame() const;

protected:
    DirectionFrames directions[8];
    float walked = 0;
    const DirectionFrames* direction = nullptr; // none until the unit walks
};
