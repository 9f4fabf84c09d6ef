/*
 * Fetches the configs of a type from Lua at the first request and answers later ones from memory,
 * an empty result included.
 */
#include "rules/CheckData.h"

#include "config/LuaScript.h"

std::vector<std::string> CheckData::types() const
{
    std::vector<std::string> list;
    LuaScript::instance()->callFunction("getTypes", nullptr, 0, &list);
    return list;
}

const std::vector<std::pair<std::string, ConfigValue>>& CheckData::configs(const std::string& type)
{
    auto found = byType.find(type);
    if (found != byType.end())
        return found->second;
    std::vector<std::string> names;
    std::vector<ConfigValue> fields;
    LuaScript* config = LuaScript::instance();
    config->getSubconfigsList(type, &names);
    const char* args[] = {type.c_str()};
    config->callFunction("getSubconfigs", args, 1, &fields);
    auto& list = byType[type];
    for (size_t i = 0; i < names.size() && i < fields.size(); ++i)
        list.emplace_back(names[i], fields[i]);
    // The index points into the list, so it is built once the list has stopped growing; of two
    // equal names the first is kept.
    auto& index = byName[type];
    for (const auto& [name, value] : list)
        index.emplace(name, &value);
    return list;
}

const ConfigValue* CheckData::config(const std::string& type, const std::string& name)
{
    // Called to fill byName, which may not hold this type yet.
    configs(type);
    const auto& index = byName[type];
    const auto found = index.find(name);
    return found != index.end() ? found->second : nullptr;
}
