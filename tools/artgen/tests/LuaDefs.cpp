/*
 * Runs definition text in a fresh Lua state and copies the tables it leaves behind into plain C++
 * values, so the result outlives the state. runDefs() walks the types and names and hands each
 * config table to readConfig(), which fetches the fields through the small readers. Each reader
 * leaves the stack as high as it found it, which the surrounding lua_next loops rely on to find
 * their key. loadOver() merges such results without Lua.
 */
#include "LuaDefs.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <memory>

// Reading plain tables with lua_getfield and lua_next raises no Lua
// errors; the chunk itself runs under lua_pcall.

namespace {

std::string textField(lua_State* lua, int table, const char* field)
{
    lua_getfield(lua, table, field);
    // The exact type is tested because Lua would also convert a number to text; anything but a
    // string reads as empty.
    const char* text = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "";
    // Copied before the pop, since Lua guarantees the characters only while the value is on the
    // stack.
    std::string value = text;
    lua_pop(lua, 1);
    return value;
}

// Gives 0 for a missing field and also for a numeric string such as "5".
double numberField(lua_State* lua, int table, const char* field)
{
    lua_getfield(lua, table, field);
    const double value = lua_type(lua, -1) == LUA_TNUMBER ? lua_tonumber(lua, -1) : 0;
    lua_pop(lua, 1);
    return value;
}

// The list at the top of the stack, or nothing when it is no table.
std::vector<int> numberList(lua_State* lua)
{
    std::vector<int> numbers;
    if (lua_type(lua, -1) != LUA_TTABLE)
        return numbers;
    // The first entry that is no number ends the list, so {1, 2, "x", 4} reads as 1, 2.
    for (int i = 1;; ++i) {
        lua_rawgeti(lua, -1, i);
        const bool number = lua_type(lua, -1) == LUA_TNUMBER;
        if (number)
            numbers.push_back(static_cast<int>(lua_tonumber(lua, -1)));
        lua_pop(lua, 1);
        if (!number)
            return numbers;
    }
}

// The table must be given as an absolute stack index, because the pushes in here shift relative
// ones.
UnitConfig readConfig(lua_State* lua, int table)
{
    UnitConfig config;
    config.name = textField(lua, table, "name");
    config.meeting = numberField(lua, table, "meeting");
    config.image = textField(lua, table, "image");
    config.width = static_cast<int>(numberField(lua, table, "width"));
    config.height = static_cast<int>(numberField(lua, table, "height"));
    config.imagecols = static_cast<int>(numberField(lua, table, "imagecols"));
    config.imagerows = static_cast<int>(numberField(lua, table, "imagerows"));
    config.imgx = static_cast<int>(numberField(lua, table, "imgx"));
    config.imgy = static_cast<int>(numberField(lua, table, "imgy"));
    config.hp = numberField(lua, table, "hp");
    config.damage = numberField(lua, table, "damage");
    config.speed = numberField(lua, table, "speed");
    config.nutritive = numberField(lua, table, "nutritive");
    lua_getfield(lua, table, "bloodcolor");
    config.bloodcolor = numberList(lua);
    lua_pop(lua, 1);
    lua_getfield(lua, table, "animation");
    if (lua_type(lua, -1) == LUA_TTABLE) {
        const int animation = lua_gettop(lua);
        lua_pushnil(lua);
        while (lua_next(lua, animation) != 0) {
            // Checked before lua_tostring, which would turn a numeric key into a string in place
            // and confuse lua_next.
            if (lua_type(lua, -2) == LUA_TSTRING)
                config.animation[lua_tostring(lua, -2)] = numberList(lua);
            lua_pop(lua, 1);
        }
    }
    lua_pop(lua, 1);
    return config;
}

} // namespace

std::optional<UnitConfigs> runDefs(const std::string& text, std::string& error)
{
    // The deleter closes the state on every return path; error messages are copied into the string
    // before that.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    if (luaL_loadbuffer(lua, text.data(), text.size(), "defs") != 0) {
        error = lua_tostring(lua, -1);
        return std::nullopt;
    }
    // The new table becomes the chunk's environment and is then moved below the chunk. The call
    // consumes only the chunk, so the table stays on top, holding the globals that were set. As it
    // starts empty, definitions that call something like print fail.
    lua_newtable(lua);
    lua_pushvalue(lua, -1);
    lua_setfenv(lua, -3);
    lua_insert(lua, -2);
    if (lua_pcall(lua, 0, 0, 0) != 0) {
        error = lua_tostring(lua, -1);
        return std::nullopt;
    }
    const int globals = lua_gettop(lua);
    UnitConfigs configs;
    lua_pushnil(lua);
    while (lua_next(lua, globals) != 0) {
        if (lua_type(lua, -2) == LUA_TSTRING && lua_type(lua, -1) == LUA_TTABLE) {
            const std::string type = lua_tostring(lua, -2);
            const int table = lua_gettop(lua);
            lua_pushnil(lua);
            while (lua_next(lua, table) != 0) {
                if (lua_type(lua, -2) == LUA_TSTRING && lua_type(lua, -1) == LUA_TTABLE)
                    configs[type][lua_tostring(lua, -2)] = readConfig(lua, lua_gettop(lua));
                lua_pop(lua, 1);
            }
        }
        lua_pop(lua, 1);
    }
    return configs;
}

// No fields are merged: one that the later config lacks falls back to its default, not to the
// earlier config's value.
void loadOver(UnitConfigs& configs, const UnitConfigs& more)
{
    for (const auto& [type, named] : more)
        for (const auto& [name, config] : named)
            configs[type][name] = config;
}
