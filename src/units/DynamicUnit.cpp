#include "units/DynamicUnit.h"

#include <algorithm>
#include <cmath>
#include <vector>

const char* const DynamicUnit::directionNames[8] = {"down", "leftdown", "left",  "leftup",
                                                    "up",   "rightup",  "right", "rightdown"};

bool DynamicUnit::load(unsigned newId)
{
    if (!Unit::load(newId))
        return false;
    readField("hp", &param("hp"));
    setParam("hpmax", param("hp"));
    setParam("fed", 100);
    setParam("exp", 20);
    setParam("expmax", 200);
    readField("damage", &param("damage"));
    setParam("level", 1);
    readField("speed", &param("speed"));
    setParam("days", 0);
    return true;
}

bool DynamicUnit::loadAnimation()
{
    IntListRecord table;
    readField("animation", &table);
    for (int i = 0; i < 8; ++i) {
        const auto entry = table.find(directionNames[i]);
        if (entry != table.end() && entry->second.size() >= 2)
            directions[i] = {entry->second[0], entry->second[1]};
    }
    setScale(0.35f);
    return true;
}

void DynamicUnit::levelUp(int count)
{
    for (int i = 0; i < count; ++i) {
        const float level = param("level") += 1.0f;
        setScale(std::clamp(std::log(level) / std::log(40.0f), 0.35f, 1.3f));
        const float hpmax = param("hpmax");
        const float previousHpmax = hpmax == 0.0f ? 1.0f : hpmax;
        const float previousExpmax = param("expmax");
        const float ratio = param("hp") / previousHpmax;
        param("exp") -= previousExpmax;
        param("hpmax") += level * 10.0f;
        // Below level 40 the logarithm is negative: the next level comes a little sooner.
        param("expmax") = previousExpmax + std::log(level / 40.0f);
        param("hp") = param("hpmax") * ratio;
    }
}

void DynamicUnit::resetFrame()
{
    if (direction)
        frame = direction->first;
}

int DynamicUnit::walkingFrame() const
{
    if (!direction)
        return frame;
    if (direction->count <= 1)
        return direction->first;
    return direction->first + (static_cast<int>(walked) / 20) % direction->count;
}
