#pragma once

// The bounds of a Lua state that runs data. A config file is data, so it must
// finish quickly and small: the state's allocator keeps a memory ceiling for
// the whole state, and a count hook gives every call into it an instruction
// budget. Both fail the way Lua fails: the allocator refuses ("not enough
// memory"), the hook raises "<source>: took too long". Neither owns a C++
// object with a destructor, so the longjmp of those errors unwinds only Lua
// and C frames.

extern "C" {
#include <lua.h>
}

#include <cstddef>

struct StateLimits {
    // Far above what the game's data needs (its whole config state takes
    // well under 1 MiB and a few thousand instructions per file).
    static constexpr size_t configMemoryCeiling = size_t(128) << 20;
    static constexpr long configInstructionBudget = 20000000;
    static constexpr int instructionsPerCheck = 1000;

    size_t used = 0;
    size_t ceiling = static_cast<size_t>(-1);
    long checksLeft = 0;
};

// A new state whose allocator counts into limits (and keeps its ceiling).
lua_State* newLimitedState(StateLimits* limits);

// Starts a fresh instruction budget for one call into the state, or ends it.
void startInstructionBudget(lua_State* state);
void stopInstructionBudget(lua_State* state);

// A Lua function: the whole text of a regular file, or nil and a message.
// Anything else (a device, a FIFO, a folder) is refused before it is opened
// for reading, so it can neither block nor stream without end; a file larger
// than the memory left under the ceiling is refused as well.
int readDataFile(lua_State* state);
