#pragma once

#include <string>

// The actions a key binding may name, in the order the docs list them.
extern const char* const actionNames[9];

bool isAction(const std::string& name);
