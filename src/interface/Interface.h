#pragma once

#include "core/Current.h"
#include <memory>
#include <string>
#include <vector>

class Widget;

// Owns every loaded widget in one flat list in loading order (a parent
// before its children), hands out their ids, finds them and updates them.
class Interface {
public:
    Interface() = default;
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    // The widget of the config (type "widget") with its children, or none
    // when its loading failed. Children are loaded no deeper and no more
    // than WidgetLimits allows.
    Widget* loadWidget(const std::string& configName);
    // None unless the id was handed out.
    Widget* getWidgetById(unsigned id) const;
    // The first widget loaded under that name, or none.
    Widget* getWidgetByName(const std::string& name) const;
    void updateWidgets();
    // Every widget reads its config again (Widget::reload), in loading order.
    void reloadWidgets();
    // Shows or hides the widget of that name with its children; false when
    // there is none. The status panel "pstats" is toggled this way.
    bool toggleWidget(const std::string& name);
    // Deletes every widget, freeing their sprites and texture pictures, so
    // it must run while the OpenGL context exists. Ids are not reused.
    void deleteWidgets();

    std::size_t widgetCount() const { return widgets.size(); }

private:
    struct TreeLoader;

    // The widget of one config, made, loaded and listed without its
    // children; none when its loading failed.
    Widget* loadOne(const std::string& configName);

    std::vector<std::unique_ptr<Widget>> widgets;
    unsigned nextId = 1;
};

// The interface of the current game.
inline Interface& gameInterface()
{
    return Current<Interface>::get();
}
