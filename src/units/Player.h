#pragma once

#include "units/DynamicUnit.h"

// The player's creature (type code 1): the manager keeps at most one. It
// lives by the creatures' rules but walks by the input it is given, and it
// eats plants and corpses.
class Player : public DynamicUnit {
public:
    // Shows or hides the player's status panel; installed by the layer that
    // owns the panel.
    using StatsToggle = void (*)();
    // None uninstalls it. Returns the one installed before.
    static StatsToggle setStatsToggle(StatsToggle toggle);

    Player();

    // Also reads the reach of its attack, the definition field "reach".
    void readDefinition() override;
    void update(const int* elapsedMs) override;
    // Axis 0 is vertical (1 up), any other horizontal (1 right); the last
    // event on an axis wins.
    void setDirection(short axis, int value) override;
    // Only when the setting player_dies is on; otherwise the creature stays
    // at "hp" 0 or below until eating brings it back.
    void die() override;

    // Attacks the nearest creature within the reach times the scale.
    void attackNearest();
    // Eats the nearest plant or corpse within 100 times the scale.
    void eatNearest();
    // Does nothing while no toggle is installed.
    void togglePlayerStats();

    int horizontalInput() const { return inputX; }
    int verticalInput() const { return inputY; }

private:
    int inputX = 0;
    int inputY = 0;
    // Without "reach" in the definition: 120, so 42 pixels at the first
    // level's scale of 0.35.
    float reach = 120.0f;
};
