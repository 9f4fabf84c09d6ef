#include "game/DataReload.h"

#include "config/LuaScript.h"
#include "rules/DataRules.h"

void prepareReloads()
{
    Report unseen;
    checkConfigs(unseen);
}

std::vector<std::string> reloadCheckedConfigs()
{
    // The rules ask the config state, so the new configs are made current
    // while they run, and the old ones put back when they fail.
    std::unique_ptr<LuaScript> kept = LuaScript::exchangeInstance(LuaScript::reloaded());
    // The files that failed come first: what a broken file left out of the
    // data is what the rules then find missing.
    Report refused;
    reportRefusals(refused);
    Report found;
    if (!reportNoSettings(found))
        checkConfigs(found);
    std::vector<std::string> findings = refused.lines();
    for (std::string& line : found.lines())
        findings.push_back(std::move(line));
    if (!findings.empty())
        LuaScript::exchangeInstance(std::move(kept));
    return findings;
}
