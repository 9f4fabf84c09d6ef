#pragma once

#include <string>

// The unit definition files, as the Lua chunks that the start-up script
// loads from the configs folder.

// units.defs: the wild creatures, the plants and the corpse.
std::string unitDefs();

// hero.player: the player's creature, loaded alone before the others.
std::string heroDefs();
