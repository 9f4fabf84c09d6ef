#pragma once

#include <string>

// The world data file: the tile types and the region "test", as the Lua
// chunk that the start-up script loads from the configs folder.
std::string worldDefs();
