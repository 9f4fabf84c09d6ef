#pragma once

#include "Wave.h"

// The background loops of the day and of the night: each joins its end to
// its start, and everything in it repeats once per loop.
constexpr int ambienceRate = 44100;
constexpr double ambienceSeconds = 4.0;

Wave dayAmbience();   // wind in the grass and birds
Wave nightAmbience(); // a lighter wind and two crickets
