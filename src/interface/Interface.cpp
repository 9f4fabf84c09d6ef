/*
 * Builds widgets from their configs and keeps them in one owning list. loadWidget() hands the tree
 * to walkWidgetTree(), which calls back into TreeLoader to make each widget, find its children and
 * tie them to their parent. Parents and children hold plain pointers to each other, while the list
 * alone decides how long a widget lives. Searching, updating and reloading run over that list.
 */
#include "interface/Interface.h"

#include "config/LuaScript.h"
#include "core/Debug.h"
#include "interface/BarWidget.h"
#include "interface/WidgetTreeWalk.h"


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
    // Finds an empty list when deleteWidgets() was already called, as it should be while the
    // OpenGL context exists.
    deleteWidgets();
}

// The interface's side of the walk: widgets made from their configs, their
// children read from the config library, what is skipped told on the console.
struct Interface::TreeLoader {
    using Node = Widget*;

    bool open(const std::string& name, Widget** widget)
    {
        *widget = owner.loadOne(name);
        return *widget != nullptr;
    }

    static std::vector<std::string> children(const std::string& name, Widget* /*widget*/)
    {
        return widgetChildren(name);
    }

    static void attach(Widget* parent, Widget* child)
    {
        // Both directions are set together, so that parent and child agree; neither owns the
        // other.
        parent->addChild(child);
        child->setParent(parent);
    }

    // Following such a name would go round without end: when a names b and b names a, the entry
    // told of has parent b and child a.
    static void namesAncestor(const WidgetEntry& entry)
    {
        debug(3, "Widget " + entry.parent + " names " + entry.child +
                     " in its \"children\", which is itself or one of its parents; not loaded again.\n");
    }

    static void tooMany(const WidgetEntry& entry)
    {
        debug(3, "Widget " + entry.parent + " names " + entry.child + " in its \"children\", but the tree of " +
                     entry.root + " already has " + std::to_string(WidgetLimits::maximumWidgets) +
                     " widgets; no more of it is loaded.\n");
    }

    static void tooDeep(const std::string& root, const std::string& name)
    {
        debug(3, "Widget " + name + " is " + std::to_string(WidgetLimits::maximumDepth) +
                     " levels deep in the tree of " + root + "; its \"children\" are not loaded.\n");
    }

    Interface& owner;
};

Widget* Interface::loadWidget(const std::string& configName)
{
    TreeLoader loader{*this};
    return walkWidgetTree(loader, configName);
}

Widget* Interface::loadOne(const std::string& configName)
{
    debug(5, "Loading widget " + configName + "\n");
    int type = 0;
    LuaScript::instance()->get("type", configName, "widget", &type);
    std::unique_ptr<Widget> made = makeWidget(type);
    // A type outside 1 to 3, such as 7, makes a plain widget and is recorded as 0.
    made->widgetType = type >= 1 && type <= 3 ? type : 0;
    // On failure the widget is destroyed on return, never listed, and uses up no id.
    if (!made->load(configName))
        return nullptr;
    Widget* widget = made.get();
    widget->widgetId = nextId++;
    widgets.push_back(std::move(made));
    return widget;
}

Widget* Interface::getWidgetById(unsigned id) const
{
    // Id 0 and ids not yet handed out need no search. The id of a deleted widget passes this test
    // but is not found below.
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
    // An update must not load or delete widgets, since that would change the list under this loop.
    for (const auto& widget : widgets)
        widget->update();
}

void Interface::reloadWidgets()
{
    for (const auto& widget : widgets)
        widget->reload();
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
    // Holds just empty pointers by now. nextId keeps counting, so an old id cannot come to mean a
    // new widget.
    widgets.clear();
}
