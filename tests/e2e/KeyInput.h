#pragma once

#include "GameProcess.h"

#include <string>

// Key input through the X server with xdotool. A press sent while the game
// still loads can be lost (SDL counts a key that is down when its window
// first takes focus as held), so callers wait for the caption "Pellamore"
// first; focusKeys then points at the window, gives it the focus and waits.
bool focusKeys(const GameProcess& game);
// Runs xdotool with the arguments, e.g. "keydown d sleep 1 keyup d".
bool sendKeys(const GameProcess& game, const std::string& arguments);
