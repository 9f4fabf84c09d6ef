// Script functions of the widget group: loading widgets, binding them to
// units' parameters and asking about them.

#include "interface/BarWidget.h"
#include "interface/Interface.h"
#include "scripts/ScriptFunctions.h"

namespace {

// Widget ids outside the range of ids give 0, which names no widget.
unsigned widgetIdArgument(lua_State* state, int position)
{
    return unitIdArgument(state, position);
}

// The work runs in frames of its own, gone before results are pushed.
unsigned loadWidget(const char* configName)
{
    const Widget* widget = gameInterface().loadWidget(configName);
    return widget ? widget->id() : 0;
}

bool bindWidget(unsigned widgetId, unsigned unitId, const char* paramName)
{
    Widget* widget = gameInterface().getWidgetById(widgetId);
    return widget && widget->bindValue(unitId, paramName);
}

bool bindWidgetMaximum(unsigned widgetId, unsigned unitId, const char* paramName)
{
    BarWidget* bar = dynamic_cast<BarWidget*>(gameInterface().getWidgetById(widgetId));
    return bar && bar->bindMaximum(unitId, paramName);
}

void setBarMaximum(unsigned widgetId, float maximum)
{
    Widget* widget = gameInterface().getWidgetById(widgetId);
    if (widget)
        widget->setBarMaximum(maximum);
}

int CreateWidget(lua_State*)
{
    return 0;
}

int LoadWidget(lua_State* state)
{
    checkText(state, 1, "Widget name not given.");
    const unsigned id = loadWidget(lua_tostring(state, 1));
    if (id == 0)
        lua_pushnil(state);
    else
        lua_pushinteger(state, static_cast<lua_Integer>(id));
    return 1;
}

// BindWidget and BindWidgetMaxBar take the same arguments.
template <bool (*bind)(unsigned, unsigned, const char*)>
int BindWidget(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    checkNumber(state, 2, "Unit id not given.");
    checkText(state, 3, "Parameter not given.");
    lua_pushboolean(state, bind(widgetIdArgument(state, 1), unitIdArgument(state, 2), lua_tostring(state, 3)));
    return 1;
}

int WidgetChildren(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    const Widget* widget = gameInterface().getWidgetById(widgetIdArgument(state, 1));
    if (!widget) {
        lua_pushboolean(state, false);
        return 1;
    }
    lua_newtable(state);
    // The widgets live until the game ends and the names are read in place:
    // nothing with a destructor is alive here should Lua raise an error.
    for (std::size_t i = 0; i < widget->childCount(); ++i) {
        const Widget* child = widget->childAt(i);
        lua_pushlstring(state, child->name().data(), child->name().size());
        lua_pushinteger(state, static_cast<lua_Integer>(child->id()));
        lua_settable(state, -3);
    }
    return 1;
}

int GetWidgetName(lua_State* state)
{
    checkNumber(state, 1, "Widget id expected.");
    const Widget* widget = gameInterface().getWidgetById(widgetIdArgument(state, 1));
    if (widget)
        lua_pushlstring(state, widget->name().data(), widget->name().size());
    else
        lua_pushnil(state);
    return 1;
}

int WidgetSetBarSize(lua_State* state)
{
    checkNumber(state, 1, "Widget id not given.");
    checkNumber(state, 2, "Bar maximum value expected.");
    setBarMaximum(widgetIdArgument(state, 1), static_cast<float>(lua_tonumber(state, 2)));
    return 0;
}

} // namespace

const ScriptFunction widgetFunctions[] = {
    {"CreateWidget", scriptFunction<CreateWidget>},
    {"LoadWidget", scriptFunction<LoadWidget>},
    {"BindWidget", scriptFunction<BindWidget<bindWidget>>},
    {"BindWidgetMaxBar", scriptFunction<BindWidget<bindWidgetMaximum>>},
    {"WidgetChildren", scriptFunction<WidgetChildren>},
    {"GetWidgetName", scriptFunction<GetWidgetName>},
    {"WidgetSetBarSize", scriptFunction<WidgetSetBarSize>},
    {nullptr, nullptr},
};
