#pragma once

// What a creature's definition names a sound for, in its field `sounds`:
// being hit, attacking (whether it hits or not), dying, eating and each step
// of its walking frames.
enum class UnitSound { hit, attack, death, eat, step };
constexpr int unitSoundCount = 5;
constexpr const char* unitSoundNames[unitSoundCount] = {"hit", "attack", "death", "eat", "step"};
