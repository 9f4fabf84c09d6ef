/*
 * Plants take their "hp" once, on load, and mark themselves deleted when it runs out.
 */
#include "units/Plant.h"

bool Plant::load(unsigned newId)
{
    if (!Unit::load(newId))
        return false;
    // Read here rather than in readDefinition, so a reload of the data does not restore what was
    // eaten.
    float hp = 0;
    readField("hp", &hp);
    setParam(Param::hp, hp);
    return true;
}

void Plant::readDefinition()
{
    AnimatedUnit::readDefinition();
    float nutritive = 0;
    readField("nutritive", &nutritive);
    setParam(Param::nutritive, nutritive);
}

void Plant::update(const int* elapsedMs)
{
    AnimatedUnit::update(elapsedMs);
    if (param(Param::hp) <= 0.0f)
        markDeleted();
}

void Plant::takeDamage(float amount)
{
    addToParam(Param::hp, -amount);
}
