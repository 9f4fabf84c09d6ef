// Script functions of the widget group. The interface container does not
// exist yet, so every id names no widget and no widget can be loaded: the
// functions check their arguments and answer as for a missing widget.

#include "scripts/ScriptFunctions.h"

namespace {

int CreateWidget(lua_State*)
{
    return 0;
}

int LoadWidget(lua_State* state)
{
    checkText(state, 1, "Widget name not given.");
    lua_pushnil(state);
    return 1;
}

// BindWidget and BindWidgetMaxBar take the same arguments; with no widget
// to bind, both answer false.
int BindWidget(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    checkNumber(state, 2, "Unit id not given.");
    checkText(state, 3, "Parameter not given.");
    lua_pushboolean(state, false);
    return 1;
}

int WidgetChildren(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    lua_pushboolean(state, false);
    return 1;
}

int GetWidgetName(lua_State* state)
{
    checkNumber(state, 1, "Widget id expected.");
    lua_pushnil(state);
    return 1;
}

int WidgetSetBarSize(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    checkNumber(state, 2, "Bar maximum value expected.");
    return 0;
}

} // namespace

const ScriptFunction widgetFunctions[] = {
    {"CreateWidget", scriptFunction<CreateWidget>},
    {"LoadWidget", scriptFunction<LoadWidget>},
    {"BindWidget", scriptFunction<BindWidget>},
    {"BindWidgetMaxBar", scriptFunction<BindWidget>},
    {"WidgetChildren", scriptFunction<WidgetChildren>},
    {"GetWidgetName", scriptFunction<GetWidgetName>},
    {"WidgetSetBarSize", scriptFunction<WidgetSetBarSize>},
    {nullptr, nullptr},
};
