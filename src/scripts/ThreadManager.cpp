#include "scripts/ThreadManager.h"

#include "core/Debug.h"

#include <cstdio>


namespace {

// The message helpers own the texts they build; they have returned before
// their callers make another Lua call.
void reportAtLocation(lua_State* state, const char* before, const char* after)
{
    debug(3, before + ThreadManager::scriptLocation(state) + after);
}

void reportResumeFailure(const std::string& text)
{
    debug(3, "Thread resumption failed: " + text + ".\n");
}

// The error value a failed coroutine leaves on the top of its stack.
void reportResumeError(lua_State* thread)
{
    const char* text = lua_tostring(thread, -1);
    reportResumeFailure(text ? std::string(text)
                             : std::string("(error object is a ") + luaL_typename(thread, -1) + " value)");
}

// Why the coroutine cannot be continued now, or null when it can: it must be
// suspended in a yield or not started yet. lua_resume checks only part of
// this itself; a coroutine that has returned would be started again with
// whatever value lies lowest on its stack as the function.
const char* refusal(lua_State* thread)
{
    lua_Debug frame;
    switch (lua_status(thread)) {
    case LUA_YIELD:
        return nullptr;
    case 0:
        // A frame means it runs, or waits for a coroutine it resumed.
        if (lua_getstack(thread, 0, &frame))
            return "cannot resume non-suspended coroutine";
        return lua_gettop(thread) == 0 ? "cannot resume dead coroutine" : nullptr;
    default:
        return "cannot resume dead coroutine";
    }
}

} // namespace

unsigned ThreadManager::newThread(lua_State* state)
{
    if (lua_gettop(state) > 2) {
        reportAtLocation(state, "Wrong arguments count passed:", ".\n");
        return 0;
    }
    const bool flag = lua_toboolean(state, 2) != 0;
    lua_settop(state, 1);
    if (lua_iscfunction(state, 1)) {
        reportAtLocation(state, "Wrong first argument passed:", ". Function expected.\n");
        return 0;
    }
    lua_State* thread = lua_newthread(state);
    lua_pushvalue(state, 1);
    lua_xmove(state, thread, 1);
    lua_pushvalue(state, -1);
    const int reference = luaL_ref(state, LUA_REGISTRYINDEX);
    ++counter;
    entries[counter] = ScriptThread{counter, thread, flag, reference};
    idByThread[thread] = counter;
    return counter;
}

int ThreadManager::threadWait(lua_State* state)
{
    if (lua_pushthread(state)) {
        reportAtLocation(state, "Main thread is not a coroutine: ", ".\n");
        lua_settop(state, 0);
        return 0;
    }
    lua_pop(state, 1);
    lua_remove(state, 1);
    return lua_yield(state, lua_gettop(state));
}

void ThreadManager::resumeThread(lua_State* state)
{
    lua_State* thread = lua_tothread(state, 1);
    const unsigned id = findThreadId(thread);
    if (id == 0) {
        reportAtLocation(state, "Thread not registred: ", ".\n");
        return;
    }
    const int moved = lua_gettop(state) - 1;
    const char* refused = refusal(thread);
    if (!refused && !lua_checkstack(thread, moved))
        refused = "too many arguments to resume";
    if (!refused && nesting >= maximumNesting)
        refused = "resumptions nested too deeply";
    if (refused) {
        reportResumeFailure(refused);
        removeThread(id);
        return;
    }
    lua_xmove(state, thread, moved);
    // All values but the lowest go in: below the moved values lies the
    // function of a coroutine that has not started, or what a suspended one
    // yielded.
    const int count = lua_gettop(thread) - 1;
    ++nesting;
    const int status = lua_resume(thread, count > 0 ? count : 0);
    --nesting;
    if (status == LUA_YIELD)
        return;
    if (status != 0)
        reportResumeError(thread);
    removeThread(id);
}

bool ThreadManager::removeThread(unsigned id)
{
    const auto entry = entries.find(id);
    if (entry == entries.end())
        return false;
    lua_State* thread = entry->second.thread;
    // The registry is shared by all states of the coroutine's Lua, so its
    // own stack serves for the release. A stack at Lua's limit has no slot
    // left: the coroutine then just stays in memory.
    if (lua_checkstack(thread, 1))
        luaL_unref(thread, LUA_REGISTRYINDEX, entry->second.reference);
    idByThread.erase(thread);
    entries.erase(entry);
    return true;
}

const ScriptThread* ThreadManager::findThread(lua_State* thread) const
{
    const auto id = idByThread.find(thread);
    return id == idByThread.end() ? nullptr : &entries.find(id->second)->second;
}

unsigned ThreadManager::findThreadId(lua_State* thread) const
{
    const ScriptThread* entry = findThread(thread);
    return entry ? entry->id : 0;
}

std::string ThreadManager::scriptLocation(lua_State* state)
{
    lua_Debug caller;
    // No caller at level 1: the running C function was called from C.
    if (!lua_getstack(state, 1, &caller) || !lua_getinfo(state, "S", &caller))
        return "[C] line -1";
    char text[LUA_IDSIZE + 24];
    std::snprintf(text, sizeof text, "%s line %d", caller.short_src, caller.linedefined);
    return text;
}
