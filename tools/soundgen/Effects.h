#pragma once

#include "Wave.h"

// The short sounds of the creatures, at the effects' rate.
constexpr int effectRate = 44100;

Wave hitSound();       // a blow landing on fur or skin
Wave shellHitSound();  // a blow cracking on a beetle's shell
Wave swingSound();     // a strike cutting the air
Wave stepSound();      // a soft footfall
Wave eatSound();       // three bites of something crisp
Wave heroDeathSound(); // a falling groan
Wave wolfDeathSound(); // a yelp that breaks into a falling howl
Wave boarDeathSound(); // a grunt rising to a squeal
Wave beetleDeathSound(); // a dry, falling chitter
