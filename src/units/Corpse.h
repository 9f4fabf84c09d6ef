#pragma once

#include "units/Plant.h"

struct Sprite;

// What a dying creature leaves (type code 4): food whose sheet shows the body
// in frame 0 and, when the sheet has more frames, a blood stain in frame 1,
// drawn by a second sprite beneath the body.
class Corpse : public Plant {
public:
    ~Corpse() override;

    void update(const int* elapsedMs) override;
    bool load(unsigned newId) override;
    // The stain follows a new image of the definition.
    void readDefinition() override;

    // Tints the stain; nothing without one.
    void setBloodColour(int red, int green, int blue);
    void setBloodGrey(int value);

    const Sprite* stain() const { return bloodSprite; }

private:
    Sprite* bloodSprite = nullptr;
};
