/*
 * Carries an input event from its code to an action in two lookups: the code gives a key name, and
 * the loaded bindings give the action bound to that name. The constructor fills the first table
 * from the lists below; load() replaces the second and leaves the first alone. dispatch() runs the
 * action found and drops the event when a lookup finds nothing. The other queries read the same
 * two tables for help texts and reports.
 */
#include "input/Bindings.h"

#include "config/LuaScript.h"
#include "engine/CEngine.h"
#include "engine/InputCode.h"
#include "input/Actions.h"

#include <algorithm>
#include <set>


namespace {

struct KeyName {
    int code;
    const char* name;
};

// Keys whose names follow no numbering. The keyboard codes are SDL 1.2 key
// symbols; both equals keys (main keyboard and keypad) share one name.
const KeyName namedKeys[] = {
    {8, "backspace"}, {9, "tab"}, {13, "enter"}, {19, "pause"}, {27, "esc"}, {32, "space"},
    {33, "exclaim"}, {34, "quotedbl"}, {35, "hash"}, {36, "dollar"}, {38, "ampersand"}, {39, "quote"},
    {40, "leftparen"}, {41, "rightparen"}, {42, "asterisk"}, {43, "plus"}, {44, "comma"}, {45, "minus"},
    {46, "period"}, {47, "slash"}, {58, "colon"}, {59, "semicolon"}, {60, "less"}, {61, "equals"},
    {62, "greater"}, {63, "question"}, {64, "at"}, {91, "lbracket"}, {92, "backslash"}, {93, "rbracket"},
    {94, "caret"}, {95, "underscore"}, {96, "backquote"}, {127, "delete"},
    {266, "decimal"}, {267, "divide"}, {268, "multiply"}, {269, "kpminus"}, {270, "kpplus"},
    {271, "kpenter"}, {272, "equals"},
    {273, "up"}, {274, "down"}, {275, "right"}, {276, "left"}, {277, "insert"}, {278, "home"},
    {279, "end"}, {280, "pgup"}, {281, "pgdown"},
    {300, "numlock"}, {301, "capslock"}, {302, "scrollock"}, {303, "rshift"}, {304, "lshift"},
    {305, "rctrl"}, {306, "lctrl"}, {307, "ralt"}, {308, "lalt"}, {309, "rmeta"}, {310, "lmeta"},
    {311, "lwin"}, {312, "rwin"},
    {316, "printscreen"}, {317, "sysreq"}, {318, "break"}, {319, "menu"},
    // The two ends of joystick axes 0 to 2; axis 2 produces no events.
    {firstAxisCode, "joyaxis01"}, {firstAxisCode + 1, "joyaxis00"},
    {firstAxisCode + 2, "joyaxis11"}, {firstAxisCode + 3, "joyaxis10"},
    {firstAxisCode + 4, "joyaxis21"}, {firstAxisCode + 5, "joyaxis20"},
};

// Runs of codes named by a prefix and a counter.
struct NumberedKeys {
    int firstCode;
    int count;
    const char* prefix;
    int firstNumber;
};

// Code firstCode + i gets the name prefix + (firstNumber + i): in the "f" row 282 becomes "f1" and
// 296, the fifteenth code, becomes "f15".
const NumberedKeys numberedKeys[] = {
    {48, 10, "", 0},              // "0" to "9"
    {256, 10, "num", 0},          // "num0" to "num9"
    {282, 15, "f", 1},            // "f1" to "f15"
    {firstButtonCode, 13, "joy", 1}, // "joy1" to "joy13", buttons 0 to 12
};

} // namespace

Bindings::Bindings()
{
    for (const KeyName& key : namedKeys)
        keyNames[key.code] = key.name;
    for (const NumberedKeys& run : numberedKeys)
        for (int i = 0; i < run.count; ++i)
            keyNames[run.firstCode + i] = run.prefix + std::to_string(run.firstNumber + i);
    // A letter's code is its character value, so 97 is named "a".
    for (char letter = 'a'; letter <= 'z'; ++letter)
        keyNames[letter] = std::string(1, letter);
}

void Bindings::setEngine(CEngine* game)
{
    engine = game;
}

void Bindings::load()
{
    // Emptied first, so that no binding of an earlier load stays behind, whatever the read finds.
    keys.clear();
    LuaScript::instance()->get("keys", "game", "bindings", &keys);
}

std::string Bindings::keyName(int code) const
{
    const auto name = keyNames.find(code);
    return name == keyNames.end() ? std::string() : name->second;
}

bool Bindings::isKeyName(const std::string& name) const
{
    // The table is keyed by code, so a name has to be searched for entry by entry.
    for (const auto& entry : keyNames)
        if (entry.second == name)
            return true;
    return false;
}

std::vector<std::string> Bindings::keyNameList() const
{
    // The set drops the second "equals" (codes 61 and 272) and puts the names in byte order.
    std::set<std::string> names;
    for (const auto& entry : keyNames)
        names.insert(entry.second);
    return std::vector<std::string>(names.begin(), names.end());
}

std::string Bindings::keyFor(const std::string& action) const
{
    // This walks the bindings by key name, not by code: for an action on "space" and "joy1" the
    // answer is "joy1", though helpLines() lists "space" first.
    for (const auto& [key, bound] : keys)
        if (bound == action)
            return key;
    return std::string();
}

void Bindings::dispatch(int code, std::int16_t pressed)
{
    // Codes without a name cannot be bound.
    const std::string name = keyName(code);
    if (name.empty())
        return;
    const auto bound = keys.find(name);
    if (bound == keys.end())
        return;

    const Action* action = findAction(bound->second);
    // A binding to an unknown action name has no effect. Without an engine the game counts as not
    // paused, and a release passes in either state.
    if (!action || (pressed && !action->runsWhilePaused && engine && engine->isPaused()))
        return;
    action->run(engine, pressed);
}

std::vector<std::string> Bindings::helpLines() const
{
    std::vector<std::string> lines;
    for (const std::string& action : actionNames()) {
        std::vector<std::string> bound;
        // Walked by code and looked up in the bindings, because walking the bindings themselves
        // would give the keys in byte order.
        for (const auto& [code, name] : keyNames) {
            const auto entry = keys.find(name);
            // Both equals keys share one name, listed once.
            if (entry != keys.end() && entry->second == action &&
                std::find(bound.begin(), bound.end(), name) == bound.end())
                bound.push_back(name);
        }
        // An action without a key gets no line.
        if (bound.empty())
            continue;
        std::string line = action + ":";
        for (std::size_t i = 0; i < bound.size(); ++i)
            line += (i ? ", " : " ") + bound[i];
        lines.push_back(line);
    }
    return lines;
}
