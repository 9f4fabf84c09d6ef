/*
 * Hands the groups' tables to the script state in one call; a new group must join this list to be
 * registered.
 */
#include "scripts/ScriptFunctions.h"

const ScriptFunction* const scriptFunctionGroups[] = {
    configFunctions, widgetFunctions, unitFunctions, threadFunctions, cameraFunctions,
};
const int scriptFunctionGroupCount = sizeof scriptFunctionGroups / sizeof scriptFunctionGroups[0];

bool registerScriptFunctions(LuaScript& state)
{
    return state.registerFunctions(scriptFunctionGroups, scriptFunctionGroupCount);
}
