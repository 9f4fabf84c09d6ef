// Script functions of the thread group: coroutines that scripts make, suspend
// and continue through the thread registry.

#include "scripts/ScriptFunctions.h"
#include "scripts/ThreadManager.h"

namespace {

int NewThread(lua_State* state)
{
    checkFunction(state, 1, "Function expected.");
    checkBooleanOrNone(state, 2, "Boolean or none expected.");
    if (threadManager().newThread(state) == 0)
        lua_pushnil(state);
    return 1;
}

// Returns what lua_yield gave, which the wrapper passes on unchanged.
int ThreadWait(lua_State* state)
{
    checkNumber(state, 1, "Number expected");
    return threadManager().threadWait(state);
}

int ResumeThread(lua_State* state)
{
    checkThread(state, 1, "coroutine expected");
    threadManager().resumeThread(state);
    return 0;
}

int RemoveThread(lua_State* state)
{
    checkThread(state, 1, "Thread expected");
    const unsigned id = threadManager().findThreadId(lua_tothread(state, 1));
    if (id != 0) {
        lua_pushboolean(state, threadManager().removeThread(id));
        return 1;
    }
    lua_pushboolean(state, 0);
    lua_pushstring(state, "Thread is not registered");
    return 2;
}

} // namespace

const ScriptFunction threadFunctions[] = {
    {"NewThread", scriptFunction<NewThread>},
    {"ThreadWait", scriptFunction<ThreadWait>},
    {"ResumeThread", scriptFunction<ResumeThread>},
    {"RemoveThread", scriptFunction<RemoveThread>},
    {nullptr, nullptr},
};
