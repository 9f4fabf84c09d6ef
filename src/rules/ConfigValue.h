#pragma once

#include "config/LuaScript.h"
#include "config/Schema.h"

#include <string>
#include <utility>
#include <vector>

// A config value as Lua holds it, kept with its Lua type, so that the
// checker sees what the game's typed reads would turn into 0 or "".
struct ConfigValue {
    int type = LUA_TNIL;
    bool numeric = false; // a number, or a text Lua converts to one
    double number = 0;
    std::string text; // of a string, or of a number as Lua prints it
    bool boolean = false;
    // A table's entries, keys as their text, sorted by key.
    std::vector<std::pair<std::string, ConfigValue>> entries;

    const ConfigValue* find(const std::string& key) const;
    // The value as a number where the game takes one (a number, or a text
    // holding one); false otherwise.
    bool asNumber(double* out) const;
    // The int the game reads: the number clamped to the int range, 0 where
    // it is no number.
    int asInt() const;
    // The int the game reads for a field of this rule: within its range.
    int asInt(const NumberRule& rule) const;
    // Lua's name of the type, with the value for scalars: the text "fast".
    std::string described() const;
};

// Fills the value from the stack; tables deeper than a few levels are kept
// empty, which is plenty for the config types the game reads.
bool readValue(lua_State* state, int index, ConfigValue* out);
