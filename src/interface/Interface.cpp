#include "interface/Interface.h"

#include "config/LuaScript.h"
#include "core/Debug.h"
#include "interface/BarWidget.h"

#include <algorithm>

Interface gameInterface;

namespace {

std::unique_ptr<Widget> makeWidget(int type)
{
    if (type == 2)
        return std::make_unique<TextWidget>();
    if (type == 3)
        return std::make_unique<BarWidget>();
    return std::make_unique<Widget>();
}

} // namespace

Interface::~Interface()
{
    deleteWidgets();
}

Widget* Interface::loadWidget(const std::string& configName)
{
    loading.clear();
    return loadTree(configName);
}

Widget* Interface::loadTree(const std::string& configName)
{
    debug(5, "Loading widget " + configName + "\n");
    int type = 0;
    LuaScript::instance()->get("type", configName, "widget", &type);
    std::unique_ptr<Widget> made = makeWidget(type);
    made->widgetType = type >= 1 && type <= 3 ? type : 0;
    if (!made->load(configName))
        return nullptr;
    Widget* widget = made.get();
    widget->widgetId = nextId++;
    widgets.push_back(std::move(made));

    std::vector<std::string> childNames;
    LuaScript::instance()->get("children", configName, "widget", &childNames);
    loading.push_back(configName);
    for (const std::string& childName : childNames) {
        if (std::find(loading.begin(), loading.end(), childName) != loading.end()) {
            debug(3, "Widget " + configName + " names " + childName +
                         " in its \"children\", which is itself or one of its parents; not loaded again.\n");
            continue;
        }
        Widget* child = loadTree(childName);
        if (child) {
            widget->addChild(child);
            child->setParent(widget);
        }
    }
    loading.pop_back();
    return widget;
}

Widget* Interface::getWidgetById(unsigned id) const
{
    if (id < 1 || id >= nextId)
        return nullptr;
    for (const auto& widget : widgets)
        if (widget->id() == id)
            return widget.get();
    return nullptr;
}

Widget* Interface::getWidgetByName(const std::string& name) const
{
    for (const auto& widget : widgets)
        if (widget->name() == name)
            return widget.get();
    return nullptr;
}

void Interface::updateWidgets()
{
    for (const auto& widget : widgets)
        widget->update();
}

bool Interface::toggleWidget(const std::string& name)
{
    Widget* widget = getWidgetByName(name);
    if (widget)
        widget->toggle();
    return widget != nullptr;
}

void Interface::deleteWidgets()
{
    // In list order; a parent leaves its children to the list.
    for (auto& widget : widgets)
        widget.reset();
    widgets.clear();
}
