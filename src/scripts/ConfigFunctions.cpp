// Script functions of the config group: the console print and config loading.

#include "core/Debug.h"
#include "scripts/ScriptFunctions.h"

#include <string>

namespace {

int Debug(lua_State* state)
{
    checkNumber(state, 1, "Debug level expected.");
    checkText(state, 2, "Debug string expected.");
    debug(static_cast<int>(lua_tointeger(state, 1)), lua_tostring(state, 2));
    return 0;
}

// The config work runs in its own frame so that its C++ temporaries are gone
// before the caller pushes results or raises a deferred error.
// The whole Lua string, so that the loader sees a NUL byte a C string would hide.
bool loadConfig(const char* path, size_t length)
{
    return LuaScript::instance()->loadConfig(std::string(path, length));
}

bool loadAllConfigs(const char* type)
{
    return LuaScript::instance()->loadAllConfigs(type);
}

int LoadConfig(lua_State* state)
{
    checkText(state, 1, "Config name not given.");
    size_t length = 0;
    const char* path = lua_tolstring(state, 1, &length);
    lua_pushboolean(state, loadConfig(path, length));
    return 1;
}

int LoadAllConfigs(lua_State* state)
{
    checkText(state, 1, "Configs type not given.");
    lua_pushboolean(state, loadAllConfigs(lua_tostring(state, 1)));
    return 1;
}

} // namespace

const ScriptFunction configFunctions[] = {
    {"Debug", scriptFunction<Debug>},
    {"LoadConfig", scriptFunction<LoadConfig>},
    {"LoadAllConfigs", scriptFunction<LoadAllConfigs>},
    {nullptr, nullptr},
};
