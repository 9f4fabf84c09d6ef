#pragma once

#include "core/Current.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CEngine;

// Turns input codes into actions: a fixed table names each code, and the
// bindings config maps key names to action names.
class Bindings {
public:
    Bindings();

    // The target of the "exit" action; set before load().
    void setEngine(CEngine* game);
    // Reads field "keys" of config "game", type "bindings", in place of the
    // bindings held; missing bindings leave every input without effect.
    void load();
    // Runs the action bound to the key that code names, if any. While the
    // game is paused, a press of an action that does not run while paused
    // does nothing; releases still arrive, so that a walking key let go
    // during the pause does not leave the creature walking afterwards.
    void dispatch(int code, std::int16_t pressed);
    // One line per action that some key is bound to, "attack: space, joy1":
    // the actions in their table's order, each one's keys in the order of
    // their input codes (keyboard before joystick).
    std::vector<std::string> helpLines() const;

    // The name of an input code, or the empty text when it has none.
    std::string keyName(int code) const;
    // Whether some input code has this name.
    bool isKeyName(const std::string& name) const;
    // Every key name once, for reports.
    std::vector<std::string> keyNameList() const;
    // The first key name, in byte order, bound to the action; empty when none is.
    std::string keyFor(const std::string& action) const;

private:
    CEngine* engine = nullptr;
    std::map<int, std::string> keyNames;
    std::map<std::string, std::string> keys;
};

// The bindings of the current game, with its key-name table; read by its start-up.
inline Bindings& bindings()
{
    return Current<Bindings>::get();
}
