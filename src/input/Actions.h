#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CEngine;

// An action a key binding may name. It runs with the game (the target of
// "exit") and 1 for a press or 0 for a release; press-only actions ignore
// releases. While the game is paused only the presses of actions that run
// while paused reach them; every release does.
struct Action {
    const char* name;
    void (*run)(CEngine* game, std::int16_t pressed);
    bool runsWhilePaused = false;
};

// The action of that name, looked for in a fixed order; none for any other text.
const Action* findAction(const std::string& name);
bool isAction(const std::string& name);
// The names of all actions, for reports.
std::vector<std::string> actionNames();
