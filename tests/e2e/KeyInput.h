#pragma once

#include "GameProcess.h"

#include <string>

// Key input through the X server with xdotool, sent to the game's window
// itself (a synthetic event), so tests running side by side in one X server
// never get each other's keys. The focus is left alone on purpose: xdotool
// sends through the server's shared input (XTEST) to a focused window.
// A press sent while the game still loads can be lost, so callers wait for
// the caption "Pellamore" first; waitBeforeKeys then lets the game settle.
void waitBeforeKeys();
// One action ("keydown", "keyup", "key") of a key ("d", "F12", "Escape").
bool sendKeys(const GameProcess& game, const std::string& action, const std::string& key);
