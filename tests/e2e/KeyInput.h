#pragma once

#include "GameProcess.h"

#include <string>

// Key input through the X server with xdotool. A press sent while the game
// still loads can be lost (SDL counts a key that is down when its window
// first takes focus as held), so callers wait for the caption "Pellamore"
// first; focusKeys then points at the window, gives it the focus and waits.
bool focusKeys(const GameProcess& game);
// Sends key events ("keydown d", "keyup d", "key F12") to the game's window
// itself, so tests running side by side in one X server never get each
// other's keys, as they would through the server's shared input focus.
bool sendKeys(const GameProcess& game, const std::string& action, const std::string& key);
