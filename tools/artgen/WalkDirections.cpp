/*
 * Holds a fixed table, built on the first call, in which an entry's index is its sheet row.
 */
#include "WalkDirections.h"

const std::vector<WalkDirection>& walkDirections()
{
    static const std::vector<WalkDirection> directions = {
        {"down", 0, -1}, {"leftdown", -1, -1}, {"left", -1, 0}, {"leftup", -1, 1},
        {"up", 0, 1},    {"rightup", 1, 1},    {"right", 1, 0}, {"rightdown", 1, -1},
    };
    return directions;
}
