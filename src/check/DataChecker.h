#pragma once

#include <cstdio>

// Loads the data as the game does, without a window: the files of type
// "config" from data/defs/ with the general settings, then those of types
// "player" and "defs" from the configs folder, as the shipped start-up script
// loads them. Writes every fallback the game would take to `out` as
// "file:line: ..." and returns true when there was none. The engine's own
// console messages go where they always go.
bool checkData(std::FILE* out);
