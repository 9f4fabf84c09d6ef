#include "UnitKinds.h"

namespace {

const CreatureKind hero =
    // name      meeting  hp  damage  speed  blood colour
    {"hero",     0,       100, 10,    120,   {196, 24, 32}};

const std::vector<CreatureKind> wildCreatures = {
    // name      meeting  hp  damage  speed  blood colour
    {"wolf",     5,       60,  8,     100,   {204, 22, 22}},
    {"boar",     3,       90,  12,    60,    {120, 10, 14}},
    {"beetle",   2,       40,  6,     45,    {96, 200, 40}},
};

const std::vector<FoodKind> plants = {
    // name        meeting  hp  nutritive
    {"berrybush",  3,       30, 1.5f},
    {"mushroom",   2,       15, 3.0f},
};

// A corpse's hp is set by the creature that died.
const FoodKind corpse =
    // name      meeting  hp  nutritive
    {"corpse",   1,       1,  2.0f};

} // namespace

const CreatureKind& heroKind()
{
    return hero;
}

const std::vector<CreatureKind>& wildCreatureKinds()
{
    return wildCreatures;
}

const std::vector<FoodKind>& plantKinds()
{
    return plants;
}

const FoodKind& corpseKind()
{
    return corpse;
}
