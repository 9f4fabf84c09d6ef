/*
 * Compares the key bindings of the config with the key names and actions the game knows. Without a
 * keys table there is one finding and the check ends; otherwise each entry is judged by itself.
 */
#include "rules/CheckData.h"

#include "input/Actions.h"
#include "input/Bindings.h"

void checkBindings(CheckData& data)
{
    const ConfigValue* game = data.config("bindings", "game");
    const ConfigValue* keys = game ? game->find("keys") : nullptr;
    if (!keys || keys->type != LUA_TTABLE) {
        data.report.at(LuaScript::configsDirectory(), 0,
                       "no key bindings (field `keys` of bindings config `game`); no key does anything, not even "
                       "the exit key.");
        return;
    }
    const std::vector<std::string> actions = actionNames();
    const std::vector<std::string> keyNames = bindings().keyNameList();
    for (const auto& [key, action] : keys->entries) {
        const std::vector<std::string> where = {"bindings", "game", "keys", key};
        // The key is judged first, so an entry wrong on both sides gives one finding, about its
        // key.
        if (!bindings().isKeyName(key))
            data.report.about(where, "`" + key + "`: no key has this name" +
                                         suggestion(key, keyNames, "the binding does nothing."));
        else if (action.type != LUA_TSTRING || !isAction(action.text))
            data.report.about(where, "`" + key + "` is bound to " + action.described() + ", which is no action" +
                                         suggestion(action.text, actions, "the key does nothing."));
    }
}
