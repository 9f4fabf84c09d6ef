#pragma once

#include "units/AnimatedUnit.h"

#include <optional>
#include <string>
#include <vector>

// The frames of one walking direction: the first frame and how many follow.
struct DirectionFrames {
    int first = 0;
    int count = 0;
};

// The base of the units that walk, fight, eat, grow and die: creatures and
// the player's creature.
class DynamicUnit : public AnimatedUnit {
public:
    // The walking directions, in the order of `directions`.
    static const char* const directionNames[8];

    void update(const int* elapsedMs) override;
    void onNewDay() override;
    // One step in the direction of the signs of dx and dy over the map.
    void move(int dx, int dy, const int* elapsedMs) override;
    bool load(unsigned newId) override;
    // Also "damage", "speed", "growth" and the walking directions from the
    // field "animation".
    void readDefinition() override;
    bool loadAnimation() override;
    // Tints the unit red and takes the amount off its "hp".
    void takeDamage(float amount) override;
    void act() override;
    // Leaves a corpse, rewards the target and marks the unit deleted.
    virtual void die();
    // Raises the level count times; each level makes the unit bigger and
    // tougher. The scale grows by the definition field "growth" per level
    // from 0.35 at level 1 or, without it, as ln(level) / ln(40); either way
    // it stays within 0.35 to 1.3.
    virtual void levelUp(int count);

    // Hits the victim, which then fights this unit back.
    void attack(Unit* victim);
    // Takes a bite of food; heals and feeds by how hungry the unit is.
    void eat(Unit* food);

    // Shows the first frame of the last direction walked.
    void resetFrame();
    // The frame for the distance walked: one frame further every 20 pixels.
    int walkingFrame() const;

    // The unit it fights, or none once that unit is gone.
    Unit* target() const;
    unsigned targetId() const { return opponent; }
    float distanceWalked() const { return walked; }
    // The direction last walked; none before the first step.
    const DirectionFrames* walkingDirection() const { return direction; }

protected:
    std::vector<std::string> food{"plant"};
    DirectionFrames directions[8];
    // Held by id: the opponent may be destroyed while this unit still fights it.
    unsigned opponent = 0;
    // The walking frame moves on every this many pixels walked.
    static constexpr float strideLength = 20.0f;
    float walked = 0;
    // The distance walked at which the next step is told to the world.
    float nextStride = strideLength;
    const DirectionFrames* direction = nullptr; // none until the unit walks
    std::optional<float> growth;                // the scale gained per level

private:
    // The step the ground allows: a pull out of impassable ground, or the
    // step scaled by the passability of the cell ahead.
    void readDirections();
    void scaleStep(float* vx, float* vy) const;
    void faceAlong(float vx, float vy);
};
