/*
 * Checks the widget configs in two ways. First the widget trees are walked with the walker from
 * WidgetTreeWalk.h, where TreeCheck stands in for the building of widgets and turns loops, too
 * many widgets and too great a depth into findings. Then every widget config is checked by itself
 * for missing children, images and fonts, whether or not a tree reaches it. Fonts are really
 * loaded for this and are kept for the whole run, as widgets often share them.
 */
#include "rules/CheckData.h"

#include "config/Settings.h"
#include "graphics/AtlasLayout.h"
#include "graphics/Font.h"
#include "interface/WidgetTreeWalk.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

int number(const ConfigValue& fields, const char* key)
{
    // A missing field reads as 0 here and as an empty string in text(), so callers need no test of
    // their own.
    const ConfigValue* field = fields.find(key);
    return field ? field->asInt() : 0;
}

std::string text(const ConfigValue& fields, const char* key)
{
    const ConfigValue* field = fields.find(key);
    return field ? field->text : "";
}

std::string naming(const std::string& parent, const std::string& child)
{
    return "`children` of widget `" + parent + "` names `" + child + "`";
}

std::vector<std::string> keysOf(const WidgetEntry& entry)
{
    return {"widget", entry.parent, "children", std::to_string(entry.position)};
}

// The checker's side of the walk: nothing is made, and what the game would
// skip is reported, each finding once however often the walks meet it.
class TreeCheck {
public:
    using Node = bool; // no widget, only whether one was made

    explicit TreeCheck(CheckData& data) : data(data) {}

    static bool open(const std::string& /*name*/, bool* made)
    {
        *made = true;
        return true;
    }
    static std::vector<std::string> children(const std::string& name, bool /*made*/) { return widgetChildren(name); }
    static void attach(bool /*parent*/, bool /*child*/) {}

    void namesAncestor(const WidgetEntry& entry)
    {
        reportOnce(keysOf(entry), naming(entry.parent, entry.child) +
                                      ", which is itself or one of its parents; the game does not load it again.");
    }

    void tooMany(const WidgetEntry& entry)
    {
        reportOnce(keysOf(entry), naming(entry.parent, entry.child) + ", but the tree of `" + entry.root +
                                      "` already has " + std::to_string(WidgetLimits::maximumWidgets) +
                                      " widgets; the game loads no more of it.");
    }

    void tooDeep(const std::string& root, const std::string& name)
    {
        reportOnce({"widget", name, "children"}, "widget `" + name + "` is " +
                                                     std::to_string(WidgetLimits::maximumDepth) +
                                                     " levels deep in the tree of `" + root +
                                                     "`; the game does not load its `children`.");
    }

private:
    void reportOnce(const std::vector<std::string>& keys, const std::string& text)
    {
        // The keys take part in the comparison along with the text, so equal words about two
        // different entries are both reported. A finding that names the root of its tree differs
        // between trees and can appear once for each.
        std::string finding;
        for (const std::string& key : keys)
            finding += key + '\n';
        if (reported.insert(finding + text).second)
            data.report.about(keys, text);
    }

    CheckData& data;
    std::set<std::string> reported;
};

// Adds every widget config the children of `root` lead to, however deep.
void markReached(const std::string& root, std::set<std::string>* reached)
{
    // A list of waiting names replaces recursion, so a long chain of children cannot use up the
    // call stack.
    std::vector<std::string> waiting = {root};
    while (!waiting.empty()) {
        const std::string name = std::move(waiting.back());
        waiting.pop_back();
        // A name already in the set is not expanded again. This ends loops of children, and it
        // also saves work when earlier trees have reached the same widgets.
        if (!reached->insert(name).second)
            continue;
        for (std::string& child : widgetChildren(name))
            waiting.push_back(std::move(child));
    }
}

// Walks the trees the game loads. Scripts load the widgets that no widget
// names as a child, and with them the rest; a widget no such tree reaches
// (one in a loop of children that nothing outside names) is walked as the
// game would load it.
void walkTrees(CheckData& data)
{
    const auto& widgets = data.configs("widget");
    std::set<std::string> named;
    for (const auto& entry : widgets)
        for (std::string& child : widgetChildren(entry.first))
            named.insert(std::move(child));
    // One TreeCheck serves all the walks, because its set of reported findings must last from tree
    // to tree.
    TreeCheck check(data);
    std::set<std::string> reached;
    // Take a with child b, and c and d that name each other. The first pass walks only a, as the
    // others are named somewhere. The second finds c not yet reached and walks it, which marks d
    // as well, so the loop is walked once and not from both ends.
    for (const bool topOnly : {true, false})
        for (const auto& entry : widgets)
            if (!reached.count(entry.first) && !(topOnly && named.count(entry.first))) {
                walkWidgetTree(check, entry.first);
                // The marking follows children without the limits on depth and number that the
                // walk reports. Widgets beyond a limit therefore count as reached and are not
                // walked again as trees of their own.
                markReached(entry.first, &reached);
            }
}

void checkChildConfigs(CheckData& data, const std::string& name, const ConfigValue& fields)
{
    const ConfigValue* children = fields.find("children");
    if (!children)
        return;
    // The order of the children does not matter here, so the entries are taken as stored, and
    // their key is the position the finding points to.
    for (const auto& [position, child] : children->entries)
        if (!data.config("widget", child.text))
            data.report.about({"widget", name, "children", position},
                              naming(name, child.text) +
                                  ", which is no widget config; the game adds an empty widget in its place.");
}

// Fonts by file and size, each loaded once; none for one that failed.
using LoadedFonts = std::map<std::pair<std::string, int>, std::unique_ptr<Font>>;

const Font* loadedFont(LoadedFonts* fonts, const std::string& path, int size)
{
    // try_emplace adds an empty pointer only for a new pair of file and size, and `added` tells
    // whether loading is still to be tried.
    const auto [entry, added] = fonts->try_emplace(std::make_pair(path, size));
    if (added) {
        entry->second = std::make_unique<Font>();
        if (!entry->second->load(path, size))
            entry->second.reset();
    }
    return entry->second.get();
}

void checkFont(CheckData& data, const std::string& name, const ConfigValue& fields, LoadedFonts* fonts)
{
    const std::string font = text(fields, "font");
    const int size = number(fields, "fontsize");
    const std::string what = "widget `" + name + "`";
    const NumberRule& sizes = schemaField("widget", "fontsize")->number;
    // The size is tested before the font is loaded, so no font is ever loaded at a size the schema
    // rules out. A missing `fontsize` is tested as 0.
    if (!withinRange(sizes, size)) {
        data.report.about({"widget", name, "fontsize"}, "`fontsize` of " + what + " is " + std::to_string(size) +
                                                            ", not " + numberText(sizes.low) + " to " +
                                                            numberText(sizes.high) + "; it shows no text.");
        return;
    }
    const std::string path = settings.fonts_path + font + ".ttf";
    const Font* loaded = loadedFont(fonts, path, size);
    if (!loaded) {
        data.report.about({"widget", name, "font"},
                          "font " + path + " of " + what + " cannot be loaded; the widget shows no text.");
        return;
    }
    // The game cuts a text whose picture exceeds the largest texture side it
    // uses: at most this, less where the graphics driver allows less.
    const std::string label = text(fields, "text");
    const std::size_t fitting = loaded->fittingLength(label, AtlasLayout::maximumSide);
    // If 300 of 500 characters fit, the text is reported as cut to 300. An empty text can never be
    // reported, as nothing is less than 0.
    if (fitting < label.size())
        data.report.about({"widget", name, "text"},
                          "`text` of " + what + " (" + std::to_string(label.size()) + " characters) is larger than " +
                              std::to_string(AtlasLayout::maximumSide) + " pixels a side at font size " +
                              std::to_string(size) + "; the game cuts it to " + std::to_string(fitting) +
                              " characters.");
}

} // namespace

void checkWidgets(CheckData& data)
{
    walkTrees(data);
    LoadedFonts fonts;
    for (const auto& [name, fields] : data.configs("widget")) {
        checkChildConfigs(data, name, fields);
        const int type = number(fields, "type");
        const std::string what = "widget `" + name + "`";
        // A missing `type` reads as 0 and skips all three checks below. They build on each other:
        // types 1 to 3 have the background checked, 2 and 3 also the font, and 3 also `source`. An
        // empty image name is no finding in either place.
        if (type >= 1 && type <= 3 && !text(fields, "bgimage").empty())
            data.checkImage({"widget", name, "bgimage"}, what, text(fields, "bgimage"));
        if (type == 2 || type == 3)
            checkFont(data, name, fields, &fonts);
        if (type == 3 && !text(fields, "source").empty())
            data.checkImage({"widget", name, "source"}, what, text(fields, "source"));
    }
}
