/*
 * Resolves parameter names to values: a name goes through wellKnownParam first, and a match is
 * handed to the overload that indexes the fixed slots. Only the remaining names are searched for,
 * one by one, among the added ones.
 */
#include "units/ParamTable.h"

#include <algorithm>
#include <iterator>

std::optional<Param> wellKnownParam(std::string_view name)
{
    // In the order of Param.
    static const std::string_view names[] = {"hp",    "hpmax", "fed",   "exp",  "expmax",   "damage",
                                             "level", "speed", "days", "kills", "nutritive"};
    const auto found = std::find(std::begin(names), std::end(names), name);
    if (found == std::end(names))
        return std::nullopt;
    // The index is the enum value, so "exp" at index 3 gives Param::exp; both lists must change
    // together.
    return static_cast<Param>(found - std::begin(names));
}

float* ParamTable::find(std::string_view name)
{
    if (const std::optional<Param> known = wellKnownParam(name))
        return find(*known);
    return findOther(name);
}

float* ParamTable::findOther(std::string_view name)
{
    const auto found =
        std::find_if(others.begin(), others.end(), [name](const auto& other) { return other->name == name; });
    return found == others.end() ? nullptr : &(*found)->value;
}

float& ParamTable::get(std::string_view name)
{
    if (const std::optional<Param> known = wellKnownParam(name))
        return get(*known);
    if (float* value = findOther(name))
        return *value;
    // Growing the vector moves only the pointers, so references returned earlier still hold.
    others.push_back(std::make_unique<Named>(Named{std::string(name), 0.0f}));
    return others.back()->value;
}
