#pragma once

// The Lua host: one wrapper per Lua state, the typed reads of config values
// and the stack guard that watches them.
//
// Lua errors are longjmps here (the system's Lua is built as C), so no code
// in this file lets a Lua error cross a C++ frame that owns an object with a
// destructor: the config library is always called through lua_pcall, and
// what goes wrong is reported only after the C++ locals are gone.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "config/Schema.h"
#include "config/StateLimits.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using TextRecord = std::map<std::string, std::string>;
using IntRecord = std::map<std::string, int>;
using NumberRecord = std::map<std::string, double>;
using IntListRecord = std::map<std::string, std::vector<int>>;
using NumberListRecord = std::map<std::string, std::vector<double>>;

// A C function offered to scripts under a global name. Groups of them end
// with a {nullptr, nullptr} entry.
struct ScriptFunction {
    const char* name;
    lua_CFunction function;
};

// Records the stack height when made; check() at the end of the guarded code
// raises "Lua stack corrupted!" when the height differs. There is deliberately
// no destructor doing this: raising a Lua error from a destructor would jump
// over the rest of the C++ frames.
struct LuaStackGuard {
    LuaStackGuard(lua_State* state, const char* file, int line);
    void check() const;

    lua_State* state;
    const char* file;
    int line;
    int top;
};

// Converts the value at a stack index into a destination; true when the value
// had the Lua type the destination accepts. Scalars are zeroed first; lists
// and records are only appended to.
bool readValue(lua_State* state, int index, bool* out);
bool readValue(lua_State* state, int index, int* out);
bool readValue(lua_State* state, int index, float* out);
bool readValue(lua_State* state, int index, double* out);
bool readValue(lua_State* state, int index, std::string* out);
template <typename T>
bool readValue(lua_State* state, int index, std::vector<T>* out);
template <typename V>
bool readValue(lua_State* state, int index, std::map<std::string, V>* out);

class LuaScript {
public:
    // The config state: created on first use, running "data/scripts/configs.lua";
    // destroyed by the game's exit hook.
    static LuaScript* instance();
    static void destroyInstance();
    // A config state made afresh, with the loads of the config state made
    // again in their order from the files as they are now; it is not the
    // config state until exchanged in.
    static std::unique_ptr<LuaScript> reloaded();
    // Makes the state given the config state; gives back the one that was.
    static std::unique_ptr<LuaScript> exchangeInstance(std::unique_ptr<LuaScript> state);

    LuaScript();
    // A state for data: memory ceiling, an instruction budget per call of
    // callFunction, and the file reader readDataFile as global readConfigFile.
    explicit LuaScript(size_t memoryCeiling);
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    void openState();
    void closeState();
    lua_State* luaState() const { return state; }

    bool executeFile(std::string path);
    bool runScript(const std::string& name);
    // Stores every function of the groups, in order, as a global of this state.
    bool registerFunctions(const ScriptFunction* const* groups, int groupCount);

    // Calls the global Lua function `name` with text arguments and converts
    // its one result. The call runs under a fresh instruction budget; a Lua
    // error in it, running out of time or memory included, is reported
    // through fail().
    template <typename T>
    bool callFunction(std::string name, const char* const* args, int count, T* out);

    // Config access: the contract with the config library. A number read for
    // a field the schema limits (config/Schema.h) is taken within the field's
    // range, NaN as the value the schema gives.
    template <typename T>
    bool get(std::string field, std::string name, std::string type, T* out)
    {
        const char* args[] = {field.c_str(), name.c_str(), type.c_str()};
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (const NumberRule* rule = readLimit(type, field)) {
                double number = 0;
                const bool read = callFunction("get", args, 3, &number);
                if constexpr (std::is_same_v<T, int>)
                    *out = limitedInt(*rule, number);
                else
                    *out = static_cast<T>(limitedNumber(*rule, number));
                return read;
            }
        }
        return callFunction("get", args, 3, out);
    }
    // Loads of files and of folders are remembered in their order, so that
    // a reload can make them again.
    bool loadConfig(const std::string& path);
    bool loadAllConfigs(const std::string& type);
    // The same from a folder given.
    bool loadAllConfigsFrom(const std::string& directory, const std::string& type);
    std::string getOneFromSeveral(const std::string& first, const std::string& second);
    bool getSubconfigsList(const std::string& type, std::vector<std::string>* out);
    bool getSubconfigsLength(const std::string& type, int* out);
    bool getSubconfigs(const std::string& type, std::vector<TextRecord>* out);

    // A config-library error met while a script runs cannot be raised where it
    // happens (C++ frames lie in between); it waits here until the script
    // function that caused it has returned to its own frame, which raises it
    // in the script's state. Returns the function's result count otherwise.
    static int raisePendingError(lua_State* scriptState, int results);
    static bool hasPendingError();

    // The configs folder: configs_path, or "data/defs/" when it is empty.
    static std::string configsDirectory();

    // Reports a failure of host code against a Lua state: kept as pending
    // error while a script runs; otherwise raised at once during start-up (no
    // protected call is active, so Lua's panic handler ends the program with
    // the message on standard error), or, once the game runs, printed on the
    // console while the read that failed yields nothing.
    static void fail(lua_State* state, const std::string& message);
    // The main loop turns this off: a failed config read in an update step or
    // a frame must not end the game.
    static void setFailuresEndTheProgram(bool end) { failuresEndTheProgram = end; }

private:
    // Calls the function under lua_pcall and leaves its one result on the
    // stack; false, with nothing pushed, when an error is pending or the call
    // failed (the failure is then reported).
    bool pushCallResult(const char* name, const char* const* args, int count);
    void reportCallError(const char* name, const char* const* args, int count);

    // One load made into this state: a single file, or the files of a type
    // in a folder.
    struct ConfigLoad {
        std::string path;
        std::string type; // empty for a single file
    };
    bool loadFile(const std::string& path);
    void remember(const ConfigLoad& load);
    bool replay(const ConfigLoad& load);

    std::vector<ConfigLoad> loads;
    lua_State* state = nullptr;
    StateLimits limits;
    // Only a state for data runs its calls under the instruction budget; the
    // hook of any other state (the script state's quit watch) stays its own.
    bool budgeted = false;
    static int runningScripts;
    static bool failuresEndTheProgram;
};

// ---- templates -------------------------------------------------------------

namespace luadetail {
inline int absoluteIndex(lua_State* state, int index)
{
    return (index < 0 && index > LUA_REGISTRYINDEX) ? lua_gettop(state) + index + 1 : index;
}
} // namespace luadetail

template <typename T>
bool readValue(lua_State* state, int index, std::vector<T>* out)
{
    index = luadetail::absoluteIndex(state, index);
    if (lua_type(state, index) != LUA_TTABLE || !lua_checkstack(state, 4))
        return false;
    LuaStackGuard guard(state, "config/LuaScript.h", __LINE__);
    lua_pushvalue(state, index);
    const int length = static_cast<int>(lua_objlen(state, -1));
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(state, -1, i);
        T element{};
        readValue(state, -1, &element);
        out->push_back(std::move(element));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    guard.check();
    return true;
}

template <typename V>
bool readValue(lua_State* state, int index, std::map<std::string, V>* out)
{
    index = luadetail::absoluteIndex(state, index);
    if (lua_type(state, index) != LUA_TTABLE || !lua_checkstack(state, 5))
        return false;
    LuaStackGuard guard(state, "config/LuaScript.h", __LINE__);
    lua_pushvalue(state, index);
    lua_pushnil(state);
    while (lua_next(state, -2)) {
        // Convert a copy of the key: converting a number key in place would
        // break the traversal.
        lua_pushvalue(state, -2);
        std::string key;
        readValue(state, -1, &key);
        lua_pop(state, 1);
        V value{};
        readValue(state, -1, &value);
        (*out)[key] = std::move(value);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    guard.check();
    return true;
}

template <typename T>
bool LuaScript::callFunction(std::string name, const char* const* args, int count, T* out)
{
    if (!lua_checkstack(state, count + 1))
        return false;
    LuaStackGuard guard(state, "config/LuaScript.h", __LINE__);
    // A call that is skipped or fails reads as nil, so a scalar destination
    // still ends up zeroed, as after any read that finds nothing.
    if (!pushCallResult(name.c_str(), args, count))
        lua_pushnil(state);
    const bool result = readValue(state, -1, out);
    lua_pop(state, 1);
    guard.check();
    return result;
}
