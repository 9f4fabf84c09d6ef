/*
 * Checks each widget config for children that are missing or loop, and for pictures and fonts that
 * cannot be loaded. `checkWidgets` starts a walk down the children from every widget, since any of
 * them may be a root, and then tests the files that the widget's own type uses. The two sets live
 * through the whole run, so that shared children are followed once and a font that loaded is not
 * loaded again.
 */
#include "check/CheckData.h"

#include "config/Settings.h"
#include "graphics/Font.h"

#include <algorithm>
#include <set>

namespace {

// An absent field counts as 0, so a widget without `type` gets only its children checked and one
// without `fontsize` fails the size test.
int number(const ConfigValue& fields, const char* key)
{
    const ConfigValue* field = fields.find(key);
    return field ? field->asInt() : 0;
}

std::string text(const ConfigValue& fields, const char* key)
{
    const ConfigValue* field = fields.find(key);
    return field ? field->text : "";
}

// Walks the children as the interface loads them, reporting each missing or
// looping child once.
void walkChildren(CheckData& data, const std::string& name, std::vector<std::string>* parents,
                  std::set<std::string>* reported)
{
    const ConfigValue* fields = data.config("widget", name);
    const ConfigValue* children = fields ? fields->find("children") : nullptr;
    if (!children)
        return;
    // Pushed before the loop so that a widget naming itself is found among its parents. The return
    // above comes before the push, which keeps pushes and pops in pairs.
    parents->push_back(name);
    for (const auto& [position, child] : children->entries) {
        const std::vector<std::string> keys = {"widget", name, "children", position};
        const std::string what = "`children` of widget `" + name + "` names `" + child.text + "`";
        // Every entry is marked, good or bad, and followed only once, which also bounds the walk.
        // If A holds B and B holds A, the walk from A reports B's entry; the later walk from B
        // finds that entry marked and stays quiet.
        if (!reported->insert(name + '\n' + position).second)
            continue;
        if (std::find(parents->begin(), parents->end(), child.text) != parents->end())
            data.report.about(keys, what + ", which is itself or one of its parents; the game does not load it again.");
        else if (!data.config("widget", child.text))
            data.report.about(keys, what + ", which is no widget config; the game adds an empty widget in its place.");
        else
            walkChildren(data, child.text, parents, reported);
    }
    parents->pop_back();
}

void checkFont(CheckData& data, const std::string& name, const ConfigValue& fields, std::set<std::string>* fonts)
{
    const std::string font = text(fields, "font");
    const int size = number(fields, "fontsize");
    const std::string what = "widget `" + name + "`";
    // Tested before the font set, because a font that loaded for one widget says nothing about the
    // size another asks for.
    if (size < 1 || size > 999) {
        data.report.about({"widget", name, "fontsize"},
                          "`fontsize` of " + what + " is " + std::to_string(size) + ", not 1 to 999; it shows no text.");
        return;
    }
    const std::string path = settings.fonts_path + font + ".ttf";
    if (fonts->count(path))
        return;
    // Only a success is remembered, by path without size. A font that fails is tried again and
    // reported for each widget that names it.
    Font loaded;
    if (loaded.load(path, size))
        fonts->insert(path);
    else
        data.report.about({"widget", name, "font"},
                          "font " + path + " of " + what + " cannot be loaded; the widget shows no text.");
}

} // namespace

void checkWidgets(CheckData& data)
{
    std::set<std::string> reported;
    std::set<std::string> fonts;
    for (const auto& [name, fields] : data.configs("widget")) {
        // Fresh for each starting widget: the parents describe one path down, while the sets
        // outside the loop span all walks.
        std::vector<std::string> parents;
        walkChildren(data, name, &parents, &reported);
        const int type = number(fields, "type");
        const std::string what = "widget `" + name + "`";
        // The type tests follow `fromWidgetType` in the field table: the background from 1 up, the
        // font from 2, `source` for 3 alone. An empty picture name is not checked.
        if (type >= 1 && type <= 3 && !text(fields, "bgimage").empty())
            data.checkImage({"widget", name, "bgimage"}, what, text(fields, "bgimage"));
        if (type == 2 || type == 3)
            checkFont(data, name, fields, &fonts);
        if (type == 3 && !text(fields, "source").empty())
            data.checkImage({"widget", name, "source"}, what, text(fields, "source"));
    }
}
