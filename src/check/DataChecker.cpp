#include "check/DataChecker.h"

#include "config/LuaScript.h"
#include "config/Settings.h"
#include "game/WorldState.h"
#include "rules/DataRules.h"

bool checkData(std::FILE* out)
{
    // The checks ask the game's own tables (the key names) as a game would.
    WorldState world;
    Report report;
    LuaScript* config = LuaScript::instance();
    if (!settings.load()) {
        reportNoSettings(report);
    } else {
        config->loadAllConfigs("player");
        config->loadAllConfigs("defs");
        checkConfigs(report);
    }
    reportRefusals(report);
    return report.print(out);
}
