#pragma once

// The registry of script coroutines. Scripts make them with NewThread,
// suspend them with ThreadWait and continue them with ResumeThread; the
// program itself never resumes one.

#include "core/Current.h"
#include "config/LuaScript.h"

#include <map>
#include <string>
#include <unordered_map>

// One registered coroutine.
struct ScriptThread {
    unsigned id = 0;               // 1, 2, 3 ... in order of creation, never reused
    lua_State* thread = nullptr;   // owned by Lua; compared by address only
    bool flag = false;             // NewThread's optional second argument
    int reference = LUA_NOREF;     // in the Lua registry: keeps the coroutine alive while registered
};

// The operations taking a state work on the calling script's state and its
// stack, as the script functions hand them over. They hold no C++ object
// across a Lua call that may raise: message texts are built in helper frames
// that have returned by then.
class ThreadManager {
public:
    // Registers a coroutine of the function at stack index 1 (an optional
    // flag at index 2 has been checked already) and leaves it on the top of
    // the stack. Returns its id, or 0 with nothing pushed when it refused.
    unsigned newThread(lua_State* state);
    // Returns the result count for the calling C function, which must return
    // it unchanged: inside a coroutine that is lua_yield's result.
    int threadWait(lua_State* state);
    // Continues the coroutine at index 1 with the values above it. Each
    // resumption from inside a resumed coroutine takes C stack: beyond
    // maximumNesting of them the resumption is refused as failed.
    void resumeThread(lua_State* state);
    static constexpr int maximumNesting = 200;
    bool removeThread(unsigned id);

    const ScriptThread* findThread(lua_State* thread) const;
    unsigned findThreadId(lua_State* thread) const;
    // "source line N" of the Lua function that called the running C function.
    static std::string scriptLocation(lua_State* state);

    // The id given to the latest entry; 0 before the first.
    unsigned lastId() const { return counter; }

private:
    std::map<unsigned, ScriptThread> entries; // by id, so in creation order
    std::unordered_map<lua_State*, unsigned> idByThread;
    unsigned counter = 0;
    int nesting = 0;
};

// The registry of script coroutines of the current game.
inline ThreadManager& threadManager()
{
    return Current<ThreadManager>::get();
}
