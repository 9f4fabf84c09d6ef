#include "units/Plant.h"

bool Plant::load(unsigned newId)
{
    if (!Unit::load(newId))
        return false;
    float nutritive = 0;
    float hp = 0;
    readField("nutritive", &nutritive);
    readField("hp", &hp);
    setParam(Param::nutritive, nutritive);
    setParam(Param::hp, hp);
    return true;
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
