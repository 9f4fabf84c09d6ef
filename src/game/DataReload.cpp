#include "game/DataReload.h"

#include "config/LuaScript.h"
#include "rules/DataRules.h"

std::vector<std::string> reloadCheckedConfigs()
{
    // The rules ask the config state, so the new configs are made current
    // while they run, and the old ones put back when they fail.
    std::unique_ptr<LuaScript> kept = LuaScript::exchangeInstance(LuaScript::reloaded());
    Report report;
    if (!reportNoSettings(report))
        checkConfigs(report);
    reportRefusals(report);
    std::vector<std::string> findings = report.lines();
    if (!findings.empty())
        LuaScript::exchangeInstance(std::move(kept));
    return findings;
}
