/*
 * Copies a value off the Lua stack into a tree of ConfigValue nodes, which then answers lookups
 * and conversions without touching the Lua state. readValue resets the target and starts readAt,
 * which calls itself for the entries of tables until the depth limit. Entries are sorted by their
 * key's text, because Lua walks a table in no defined order.
 */
#include "rules/ConfigValue.h"

#include "core/ClampedInt.h"

#include <algorithm>

namespace {

const int maximumDepth = 8;

void readAt(lua_State* state, int index, ConfigValue* out, int depth)
{
    out->type = lua_type(state, index);
    if (out->type == LUA_TNUMBER || out->type == LUA_TSTRING) {
        size_t length = 0;
        // lua_tolstring turns a number into a string in the stack slot itself, so it works on a
        // pushed copy; converting a key in place would break the lua_next walk below.
        lua_pushvalue(state, index);
        const char* text = lua_tolstring(state, -1, &length);
        out->text.assign(text, length);
        lua_pop(state, 1);
        out->numeric = lua_isnumber(state, index) != 0;
        out->number = lua_tonumber(state, index);
    } else if (out->type == LUA_TBOOLEAN) {
        out->boolean = lua_toboolean(state, index) != 0;
    } else if (out->type == LUA_TTABLE && depth < maximumDepth && lua_checkstack(state, 4)) {
        lua_pushnil(state);
        while (lua_next(state, index)) {
            ConfigValue key;
            // Starting at the maximum depth keeps a table used as a key from being descended into.
            readAt(state, lua_gettop(state) - 1, &key, maximumDepth);
            ConfigValue value;
            readAt(state, lua_gettop(state), &value, depth + 1);
            out->entries.emplace_back(key.type == LUA_TNUMBER || key.type == LUA_TSTRING ? key.text : key.described(),
                                      std::move(value));
            lua_pop(state, 1);
        }
        // Text order, not numeric: list entry "10" comes before "2".
        std::sort(out->entries.begin(), out->entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
}

} // namespace

bool readValue(lua_State* state, int index, ConfigValue* out)
{
    *out = ConfigValue();
    // The pushes in readAt would shift a negative index, so it is made absolute first.
    readAt(state, luadetail::absoluteIndex(state, index), out, 0);
    return out->type != LUA_TNIL;
}

const ConfigValue* ConfigValue::find(const std::string& key) const
{
    for (const auto& entry : entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

bool ConfigValue::asNumber(double* out) const
{
    if (numeric)
        *out = number;
    return numeric;
}

int ConfigValue::asInt() const
{
    return numeric ? configInt(number) : 0;
}

int ConfigValue::asInt(const NumberRule& rule) const
{
    return limitedInt(rule, numeric ? number : 0);
}

std::string ConfigValue::described() const
{
    switch (type) {
    case LUA_TNIL:
        return "missing";
    case LUA_TNUMBER:
        return "the number " + text;
    case LUA_TSTRING:
        return "the text \"" + text + "\"";
    case LUA_TBOOLEAN:
        return boolean ? "true" : "false";
    default:
        return std::string("a ") + lua_typename(nullptr, type);
    }
}
