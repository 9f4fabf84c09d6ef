#include "scripts/QuitWatch.h"

extern "C" {
#include <lauxlib.h>
}

#include <SDL.h>

#ifdef __EMSCRIPTEN__

// A page gets its events only between passes, never while a script runs,
// and its SDL cannot peek into the queue: there is nothing to watch for.
void watchForQuit(lua_State*) {}

#else

namespace {

// Often enough to stop within a fraction of a second, rarely enough to cost
// nothing next to the script.
constexpr int instructionsPerLook = 1000000;

void quitHook(lua_State* state, lua_Debug*)
{
    if (SDL_QuitRequested())
        luaL_error(state, "quit requested");
}

} // namespace

void watchForQuit(lua_State* state)
{
    lua_sethook(state, quitHook, LUA_MASKCOUNT, instructionsPerLook);
}

#endif
