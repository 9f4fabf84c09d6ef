/*
 * Fetches the child names a widget config lists, for walks over the tree.
 */
#include "interface/WidgetTreeWalk.h"

#include "config/LuaScript.h"

std::vector<std::string> widgetChildren(const std::string& configName)
{
    std::vector<std::string> names;
    LuaScript::instance()->get("children", configName, "widget", &names);
    return names;
}
