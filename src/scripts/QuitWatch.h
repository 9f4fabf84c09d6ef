#pragma once

extern "C" {
#include <lua.h>
}

// Lets a quit request (SIGTERM, a closed window) stop a script that is still
// running: a count hook on the state, inherited by its coroutines, raises
// "quit requested" in the script once the quit event waits in SDL's queue.
// The event stays there; the start-up script fails, and the game ends.
void watchForQuit(lua_State* state);
