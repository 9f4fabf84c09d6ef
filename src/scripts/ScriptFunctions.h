#pragma once

// The functions offered to scripts, registered in the script state. They are
// kept in small groups, each in its own file with its own table.

#include "config/LuaScript.h"

// Each group ends with a {nullptr, nullptr} entry; registration follows this order.
extern const ScriptFunction configFunctions[];
extern const ScriptFunction widgetFunctions[];
extern const ScriptFunction unitFunctions[];
extern const ScriptFunction threadFunctions[];
extern const ScriptFunction cameraFunctions[];
extern const ScriptFunction* const scriptFunctionGroups[];
extern const int scriptFunctionGroupCount;

// Registers all 17 functions in the given state.
bool registerScriptFunctions(LuaScript& state);

// Wraps the work of a script function. Argument errors raised by the work
// leave through this frame, which holds nothing to destroy; an error of the
// config library, deferred while C++ frames were live, is raised here once
// the work has returned.
template <int (*work)(lua_State*)>
int scriptFunction(lua_State* state)
{
    return LuaScript::raisePendingError(state, work(state));
}

// Argument checks shared by the script functions: "number" accepts numbers
// and numeric strings, "text" strings and numbers.
inline void checkNumber(lua_State* state, int position, const char* message)
{
    if (!lua_isnumber(state, position))
        luaL_argerror(state, position, message);
}

inline void checkText(lua_State* state, int position, const char* message)
{
    if (!lua_isstring(state, position))
        luaL_argerror(state, position, message);
}

// "Function" accepts Lua and C functions; "thread" a coroutine.
inline void checkFunction(lua_State* state, int position, const char* message)
{
    if (!lua_isfunction(state, position))
        luaL_argerror(state, position, message);
}

inline void checkThread(lua_State* state, int position, const char* message)
{
    if (!lua_isthread(state, position))
        luaL_argerror(state, position, message);
}

inline void checkBooleanOrNone(lua_State* state, int position, const char* message)
{
    if (!lua_isnoneornil(state, position) && !lua_isboolean(state, position))
        luaL_argerror(state, position, message);
}

// A unit id argument, already checked as a number. Values outside the range
// of ids give 0, which names no unit, rather than wrapping onto a real id.
inline unsigned unitIdArgument(lua_State* state, int position)
{
    const lua_Number value = lua_tonumber(state, position);
    return value >= 0 && value < 4294967296.0 ? static_cast<unsigned>(value) : 0;
}
