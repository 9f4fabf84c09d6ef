/*
 * Runs Lua states for configs and scripts and carries data and errors between Lua and C++. Config
 * reads go through `callFunction` to `pushCallResult`, which calls the library under `lua_pcall`,
 * and `readValue` converts the result. Failures meet in `fail`, which keeps them pending while a
 * script runs, and otherwise prints them or ends the program. The config state is a single shared
 * object that remembers its loads, so that a fresh state can repeat them and be exchanged in. The
 * count of running scripts and the pending error are shared by all states.
 */
#include "config/LuaScript.h"

#include "config/ScriptsFolder.h"
#include "config/Settings.h"
#include "core/ClampedInt.h"
#include "core/DataText.h"
#include "core/Debug.h"
#include "core/DirectoryListing.h"

#include <algorithm>
#include <cstdio>

namespace {

// Owned here: null until `instance` first needs it, handed over by `exchangeInstance`, deleted by
// `destroyInstance`.
LuaScript* configState = nullptr;
const char* const configLibrary = "data/scripts/configs.lua";

// The message of a failed load or run, which Lua leaves on the stack.
std::string errorText(lua_State* state)
{
    // The text belongs to Lua and is good only while the value is on the stack, so callers take
    // this copy before they pop.
    const char* text = lua_tostring(state, -1);
    return text ? text : "(error object is not a string)";
}

// A config-library error waiting to be raised in a script's state.
std::string& pendingError()
{
    static std::string text;
    return text;
}
// Kept apart from the text, so that an error with an empty message still counts as pending.
bool errorPending = false;

std::string takePendingError()
{
    std::string text = pendingError();
    pendingError().clear();
    errorPending = false;
    return text;
}

} // namespace

// A count and not a flag, because a script may start another through host code.
int LuaScript::runningScripts = 0;
bool LuaScript::failuresEndTheProgram = true;

// ---- the states ------------------------------------------------------------

LuaScript* LuaScript::instance()
{
    if (!configState) {
        // Set before the library runs, so that a call of `instance` during that run finds this
        // state and does not make a second one.
        configState = new LuaScript(StateLimits::configMemoryCeiling);
        configState->executeFile(configLibrary);
    }
    return configState;
}

std::unique_ptr<LuaScript> LuaScript::reloaded()
{
    auto fresh = std::make_unique<LuaScript>(StateLimits::configMemoryCeiling);
    fresh->executeFile(configLibrary);
    // Each replay also enters the load in the fresh state's own list, so that state can be
    // reloaded in its turn.
    for (const ConfigLoad& load : instance()->loads)
        fresh->replay(load);
    return fresh;
}

std::unique_ptr<LuaScript> LuaScript::exchangeInstance(std::unique_ptr<LuaScript> state)
{
    std::unique_ptr<LuaScript> previous(configState);
    // Given an empty pointer, this leaves no config state, and the next `instance` call makes a
    // new one without any loads.
    configState = state.release();
    return previous;
}

void LuaScript::remember(const ConfigLoad& load)
{
    // A load made again goes last in place of its earlier place: a later
    // config replaces an earlier one, so the configs come out the same, and
    // a script that loads a file over and over keeps the list short.
    loads.erase(std::remove_if(loads.begin(), loads.end(),
                               [&load](const ConfigLoad& made) {
                                   // Both parts must match: the `player` and `defs` loads of one
                                   // folder stay separate entries. Loads A, B, A leave the list B,
                                   // A.
                                   return made.path == load.path && made.type == load.type;
                               }),
                loads.end());
    loads.push_back(load);
}

bool LuaScript::replay(const ConfigLoad& load)
{
    return load.type.empty() ? loadConfig(load.path) : loadAllConfigsFrom(load.path, load.type);
}

void LuaScript::destroyInstance()
{
    delete configState;
    configState = nullptr;
}

LuaScript::LuaScript()
{
    openState();
}

LuaScript::LuaScript(size_t memoryCeiling) : budgeted(true)
{
    // Must come before `openState`, which creates the state with these limits.
    limits.ceiling = memoryCeiling;
    openState();
    lua_register(state, "readConfigFile", readDataFile);
}

LuaScript::~LuaScript()
{
    closeState();
}

void LuaScript::openState()
{
    state = newLimitedState(&limits);
    luaL_openlibs(state);
}

void LuaScript::closeState()
{
    // The test and the reset below let the destructor run after an explicit close.
    if (state)
        lua_close(state);
    state = nullptr;
}

bool LuaScript::executeFile(std::string path)
{
    // `c_str()` would end at the NUL and Lua would open a file with a shorter name.
    if (holdsNul(path)) {
        debug(3, "Open " + shownText(path) + " failed: the path holds a NUL byte\n");
        return false;
    }
    // This only compiles the file. It leaves either the chunk for `lua_pcall` or a message to pop.
    if (luaL_loadfile(state, path.c_str()) != 0) {
        debug(3, "Open " + path + " failed " + errorText(state) + "\n");
        lua_pop(state, 1);
        return false;
    }
    ++runningScripts;
    const int status = lua_pcall(state, 0, 0, 0);
    // Reached after an error too, since `lua_pcall` returns here. Going from 2 to 1 ends a nested
    // run, and a pending error is left for the outer script; only at 0 is it taken below.
    --runningScripts;
    // An error that never reached the script (its own code failed first)
    // must not outlive the run and silence later config reads.
    const std::string missed = runningScripts == 0 && errorPending ? takePendingError() : std::string();
    if (status != 0) {
        debug(3, "Execute " + path + " failed: " + errorText(state) + "\n");
        lua_pop(state, 1);
        return false;
    }
    // Lua saw no error, but a config read failed on the way, so the run counts as failed.
    if (!missed.empty()) {
        debug(3, "Execute " + path + " failed: " + missed + "\n");
        return false;
    }
    return true;
}

bool LuaScript::runScript(const std::string& name)
{
    const std::string folder = settings.scripts_path.empty() ? defaultScriptsFolder : settings.scripts_path;
    // Nothing is put between folder and name, so the folder must end with a slash.
    return executeFile(folder + name + ".lua");
}

bool LuaScript::registerFunctions(const ScriptFunction* const* groups, int groupCount)
{
    // A name that occurs twice keeps the later function, as both are stored under the same global.
    for (int group = 0; group < groupCount; ++group)
        for (const ScriptFunction* function = groups[group]; function->name; ++function) {
            lua_pushcclosure(state, function->function, 0);
            lua_setfield(state, LUA_GLOBALSINDEX, function->name);
        }
    return true;
}

// ---- errors ----------------------------------------------------------------

void LuaScript::fail(lua_State* state, const std::string& message)
{
    if (runningScripts > 0) {
        // The first error is kept, as later ones may only follow from it.
        if (!errorPending)
            pendingError() = message;
        errorPending = true;
        return;
    }
    // This path returns to the caller, so code after a call of `fail` must leave the stack and its
    // results in order.
    if (!failuresEndTheProgram) {
        debug(3, message + (message.empty() || message.back() != '\n' ? "\n" : ""));
        return;
    }
    // No protected call is active in any state: this ends in Lua's panic
    // handler, which prints the message on standard error and exits with 1.
    lua_pushstring(state, message.c_str());
    lua_error(state);
}

bool LuaScript::hasPendingError()
{
    return errorPending;
}

int LuaScript::raisePendingError(lua_State* scriptState, int results)
{
    if (!errorPending)
        return results;
    // Level 1 is the script code that called the running C function, so the message starts with
    // the script's own position where Lua knows it.
    luaL_where(scriptState, 1);
    // The temporary string is destroyed at the end of this line. A string still alive at
    // `lua_error` would leak, because the jump skips destructors.
    lua_pushstring(scriptState, takePendingError().c_str());
    lua_concat(scriptState, 2);
    return lua_error(scriptState);
}

bool LuaScript::pushCallResult(const char* name, const char* const* args, int count)
{
    // While an error waits, further calls are skipped and read as nothing, until the error is
    // raised or taken.
    if (hasPendingError())
        return false;
    // The caller must have reserved `count + 1` stack slots, for the function and its arguments. A
    // name that is not defined pushes nil, and the protected call then fails with an ordinary
    // error.
    lua_getfield(state, LUA_GLOBALSINDEX, name);
    for (int i = 0; i < count; ++i)
        lua_pushstring(state, args[i]);
    if (budgeted)
        startInstructionBudget(state);
    const int status = lua_pcall(state, count, 1, 0);
    // Stopped on success and failure alike, before anything else runs in this state.
    if (budgeted)
        stopInstructionBudget(state);
    if (status == 0)
        return true;
    reportCallError(name, args, count);
    return false;
}

void LuaScript::reportCallError(const char* name, const char* const* args, int count)
{
    // Builds text such as: Config library call get("hp", "wolf", "entity") failed: and then Lua's
    // message.
    std::string message = std::string("Config library call ") + name + "(";
    for (int i = 0; i < count; ++i)
        message += std::string(i ? ", \"" : "\"") + args[i] + "\"";
    message += ") failed: " + errorText(state);
    // Popped before `fail`, so that the stack is back at its height before the call when the error
    // is reported.
    lua_pop(state, 1);
    fail(state, message);
}

LuaStackGuard::LuaStackGuard(lua_State* state, const char* file, int line)
    : state(state), file(file), line(line), top(lua_gettop(state))
{
}

void LuaStackGuard::check() const
{
    // Positive when values were left behind, negative when too many were popped: a start at 3 and
    // an end at 5 gives 2.
    const int difference = lua_gettop(state) - top;
    if (difference == 0)
        return;
    char message[160];
    std::snprintf(message, sizeof message, "Lua stack corrupted! %d fields. File [%s] line[%d]\n", difference, file, line);
    LuaScript::fail(state, message);
    // Reported and going on: the next reads must find the stack as it was.
    lua_settop(state, top);
}

// ---- scalar reads ----------------------------------------------------------

bool readValue(lua_State* state, int index, bool* out)
{
    *out = false;
    // Only a real boolean is taken; 0, 1 and the text "true" are refused and read as false.
    if (lua_type(state, index) != LUA_TBOOLEAN)
        return false;
    *out = lua_toboolean(state, index) != 0;
    return true;
}

bool readValue(lua_State* state, int index, int* out)
{
    *out = 0;
    // `lua_isnumber` also accepts text that holds a number, so "12" reads as 12.
    if (!lua_isnumber(state, index))
        return false;
    *out = configInt(lua_tonumber(state, index));
    return true;
}

bool readValue(lua_State* state, int index, float* out)
{
    double number = 0;
    const bool read = readValue(state, index, &number);
    *out = static_cast<float>(number);
    return read;
}

bool readValue(lua_State* state, int index, double* out)
{
    *out = 0.0;
    if (!lua_isnumber(state, index))
        return false;
    *out = lua_tonumber(state, index);
    return true;
}

bool readValue(lua_State* state, int index, std::string* out)
{
    out->clear();
    // True for numbers as well. `lua_tolstring` then turns the number into text in its stack slot,
    // which is why the map reader passes a copy of each key.
    if (!lua_isstring(state, index))
        return false;
    size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    // Assigned with its length, so a NUL inside the text does not cut it short.
    out->assign(text, length);
    return true;
}

// ---- config access ---------------------------------------------------------

std::string LuaScript::configsDirectory()
{
    return settings.configs_path.empty() ? "data/defs/" : settings.configs_path;
}

bool LuaScript::loadConfig(const std::string& path)
{
    // Remembered before the outcome is known, so a file that fails now is tried again on a reload.
    remember({path, ""});
    return loadFile(path);
}

bool LuaScript::loadFile(const std::string& path)
{
    // Refused like a file that is missing: the program goes on without it.
    if (holdsNul(path)) {
        debug(3, "Config file " + shownText(path) + " refused: its name holds a NUL byte\n");
        return false;
    }
    const char* args[] = {path.c_str()};
    if (!lua_checkstack(state, 2))
        return false;
    LuaStackGuard guard(state, "config/LuaScript.cpp", __LINE__);
    const bool called = pushCallResult("load", args, 1);
    // The library answers false for a file that failed; a count of configs,
    // or no answer at all from a library that gives none, means loaded.
    const bool failed = !called || (lua_type(state, -1) == LUA_TBOOLEAN && !lua_toboolean(state, -1));
    // A failed call has pushed nothing, so a pop here would take a value that belongs to someone
    // else.
    if (called)
        lua_pop(state, 1);
    guard.check();
    return !failed;
}

bool LuaScript::loadAllConfigs(const std::string& type)
{
    return loadAllConfigsFrom(configsDirectory(), type);
}

bool LuaScript::loadAllConfigsFrom(const std::string& directory, const std::string& type)
{
    debug(3, "Loading " + type + "\n");
    // One entry stands for the whole folder. The files go through `loadFile`, which remembers
    // nothing, or a replay would load them twice; files added since are picked up then.
    remember({directory, type});
    DirectoryListing listing;
    if (!listing.open(directory)) {
        debug(3, "\tFAIL\n");
        debug(3, "Bad directory." + directory + "\n");
        return false;
    }
    int found = 0;
    int loaded = 0;
    std::string entry;
    while (listing.next(&entry)) {
        // The type is what follows the last dot: `a.b.player` gives `player`. A name without a dot
        // is compared whole.
        const size_t dot = entry.rfind('.');
        const std::string fileType = dot == std::string::npos ? entry : entry.substr(dot + 1);
        if (fileType != type)
            continue;
        ++found;
        if (loadFile(directory + entry))
            ++loaded;
    }
    listing.close();
    debugf(3, "Loaded %d from %d config files.\n", loaded, found);
    // True means that the folder could be read, even when some or all of its files failed; the
    // counts go to the console only.
    return true;
}

std::string LuaScript::getOneFromSeveral(const std::string& first, const std::string& second)
{
    const char* args[] = {first.c_str(), second.c_str()};
    std::string result;
    // A failed call leaves the result empty, which the caller cannot tell from an empty answer.
    callFunction("getOneFromSeveral", args, 2, &result);
    return result;
}

bool LuaScript::getSubconfigsList(const std::string& type, std::vector<std::string>* out)
{
    const char* args[] = {type.c_str()};
    // The names are added after whatever `out` already holds, so pass an empty list to get this
    // type's alone.
    return callFunction("getSubconfigsList", args, 1, out);
}

bool LuaScript::getSubconfigsLength(const std::string& type, int* out)
{
    const char* args[] = {type.c_str()};
    return callFunction("getSubconfigsLength", args, 1, out);
}

bool LuaScript::getSubconfigs(const std::string& type, std::vector<TextRecord>* out)
{
    const char* args[] = {type.c_str()};
    return callFunction("getSubconfigs", args, 1, out);
}
