#pragma once

#include <vector>

// The game-balance numbers of the units, kept in one table (UnitKinds.cpp).
// "meeting" weighs how often a new unit of the kind gets this definition;
// 0 never.

struct CreatureKind {
    const char* name;
    int meeting;
    int hp;
    int damage;
    int speed; // pixels per second when fully fed
    int blood[3]; // red, green, blue of its blood stain
};

struct FoodKind {
    const char* name;
    int meeting;
    int hp;
    float nutritive;
};

// The player's creature; it is never one of the wild ones.
const CreatureKind& heroKind();
const std::vector<CreatureKind>& wildCreatureKinds();
const std::vector<FoodKind>& plantKinds();
const FoodKind& corpseKind();
