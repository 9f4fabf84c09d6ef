#include "input/Actions.h"

const char* const actionNames[9] = {"up",         "down",   "left", "right", "attack", "eat", "toggleinterface",
                                    "screenshot", "exit"};

bool isAction(const std::string& name)
{
    for (const char* action : actionNames)
        if (name == action)
            return true;
    return false;
}
