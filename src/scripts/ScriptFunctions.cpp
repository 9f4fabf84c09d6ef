#include "scripts/ScriptFunctions.h"

const ScriptFunction* const scriptFunctionGroups[] = {
    configFunctions,
};
const int scriptFunctionGroupCount = sizeof scriptFunctionGroups / sizeof scriptFunctionGroups[0];
