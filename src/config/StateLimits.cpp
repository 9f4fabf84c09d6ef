#include "config/StateLimits.h"

#include "core/RegularFile.h"

extern "C" {
#include <lauxlib.h>
}

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long budgetChecks = StateLimits::configInstructionBudget / StateLimits::instructionsPerCheck;

void* limitedAllocate(void* userData, void* block, size_t oldSize, size_t newSize)
{
    StateLimits* limits = static_cast<StateLimits*>(userData);
    if (newSize == 0) {
        std::free(block);
        limits->used -= oldSize;
        return nullptr;
    }
    // Shrinking always succeeds; Lua cannot handle a failed shrink.
    if (newSize > oldSize && newSize - oldSize > limits->ceiling - limits->used)
        return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved)
        limits->used = limits->used - oldSize + newSize;
    return moved;
}

StateLimits* limitsOf(lua_State* state)
{
    void* userData = nullptr;
    lua_getallocf(state, &userData);
    return static_cast<StateLimits*>(userData);
}

void budgetHook(lua_State* state, lua_Debug* event)
{
    StateLimits* limits = limitsOf(state);
    if (--limits->checksLeft > 0)
        return;
    // The code that catches the error gets a budget of its own to report
    // and clean up; only if that runs out too does the error go further.
    limits->checksLeft = budgetChecks;
    lua_getinfo(state, "S", event);
    lua_pushfstring(state, "%s: took too long", event->short_src);
    lua_error(state);
}

// The panic handler luaL_newstate would set: the message on standard error;
// Lua then ends the program.
int panic(lua_State* state)
{
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(state, -1));
    return 0;
}

int refuse(lua_State* state, const char* path, const char* reason)
{
    lua_pushnil(state);
    lua_pushfstring(state, "%s: %s", path, reason);
    return 2;
}

} // namespace

lua_State* newLimitedState(StateLimits* limits)
{
    limits->used = 0;
    lua_State* state = lua_newstate(limitedAllocate, limits);
    if (state)
        lua_atpanic(state, panic);
    return state;
}

void startInstructionBudget(lua_State* state)
{
    limitsOf(state)->checksLeft = budgetChecks;
    lua_sethook(state, budgetHook, LUA_MASKCOUNT, StateLimits::instructionsPerCheck);
}

void stopInstructionBudget(lua_State* state)
{
    lua_sethook(state, nullptr, 0, 0);
}

int readDataFile(lua_State* state)
{
    size_t length = 0;
    const char* path = luaL_checklstring(state, 1, &length);
    if (std::strlen(path) != length)
        return refuse(state, path, "its name holds a NUL byte");
    struct stat info;
    if (stat(path, &info) != 0)
        return refuse(state, path, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return refuse(state, path, "not a regular file");
    const StateLimits* limits = limitsOf(state);
    const size_t size = static_cast<size_t>(info.st_size);
    if (size > (limits->ceiling - limits->used) / 2)
        return refuse(state, path, "not enough memory");
    // The buffer belongs to Lua, so an error raised while the text is made
    // leaves nothing behind; the file is open only between here and close.
    char* buffer = static_cast<char*>(lua_newuserdata(state, size + 1));
    size_t openedSize = 0;
    const char* reason = nullptr;
    const int file = openRegularFile(path, &openedSize, &reason);
    if (file < 0)
        return refuse(state, path, reason);
    size_t got = 0;
    const int readError = readFully(file, buffer, size, &got);
    close(file);
    if (readError)
        return refuse(state, path, std::strerror(readError));
    lua_pushlstring(state, buffer, got);
    return 1;
}
