#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// How far one load of a widget reaches. The data chooses both the depth of
// its children and how often a child is shared, and a tree whose every level
// names the next one twice doubles with each level, so both are bounded.
struct WidgetLimits {
    // Levels of one loaded tree, the widget loaded being level 1.
    static constexpr std::size_t maximumDepth = 64;
    // Widgets one load makes, the widget loaded included.
    static constexpr std::size_t maximumWidgets = 10000;
};

// The names in the "children" of a widget config, read as the loader reads
// them: the list's texts from position 1 on.
std::vector<std::string> widgetChildren(const std::string& configName);

// One name in a widget's "children", as a walk meets it.
struct WidgetEntry {
    const std::string& root; // the widget loaded
    const std::string& parent; // the config whose "children" holds the name
    std::size_t position; // in that list, from 1
    const std::string& child;
};

// Walks the widget configs that loading `root` reaches, in the order the
// interface loads them: a widget, then each child in list order with that
// child's own children first. The depth is the data's, so the walk keeps its
// own stack instead of recursing. A child naming the widget itself or one of
// its parents is skipped, a widget at the deepest level gets no children, and
// once the load has made maximumWidgets widgets it stops, every widget made
// so far still attached to its parent. The loader reads and makes; it has
//
//   using Node = ...;  // what one made widget is to the loader
//   bool open(const std::string& name, Node* node);  // false when none was made
//   std::vector<std::string> children(const std::string& name, const Node& node);
//   void attach(Node& parent, Node& child);  // once the child's own children are done
//   void namesAncestor(const WidgetEntry& entry);
//   void tooMany(const WidgetEntry& entry);  // the entry the walk stops at
//   void tooDeep(const std::string& root, const std::string& name);
//
// Gives the root's node, or Node{} when the root could not be made.
template <typename Loader>
typename Loader::Node walkWidgetTree(Loader& loader, const std::string& root)
{
    using Node = typename Loader::Node;
    struct Frame {
        std::string name;
        Node node;
        std::vector<std::string> children;
        std::size_t done; // children of the list taken so far
    };
    std::vector<Frame> frames;
    // Reserved in full, so a reference to a frame stays valid while the
    // frames above it come and go.
    frames.reserve(WidgetLimits::maximumDepth);
    const auto enter = [&](const std::string& name, Node node) {
        std::vector<std::string> children = loader.children(name, node);
        if (frames.size() + 1 == WidgetLimits::maximumDepth && !children.empty()) {
            loader.tooDeep(root, name);
            children.clear();
        }
        frames.push_back({name, node, std::move(children), 0});
    };

    Node rootNode{};
    if (!loader.open(root, &rootNode))
        return Node{};
    enter(root, rootNode);
    std::size_t made = 1;
    bool full = false;
    while (!frames.empty()) {
        Frame& top = frames.back();
        if (full || top.done == top.children.size()) {
            Frame finished = std::move(top);
            frames.pop_back();
            if (!frames.empty())
                loader.attach(frames.back().node, finished.node);
            continue;
        }
        const std::string& child = top.children[top.done++];
        const WidgetEntry entry{root, top.name, top.done, child};
        if (std::any_of(frames.begin(), frames.end(), [&](const Frame& frame) { return frame.name == child; })) {
            loader.namesAncestor(entry);
        } else if (made == WidgetLimits::maximumWidgets) {
            loader.tooMany(entry);
            full = true;
        } else {
            Node node{};
            if (loader.open(child, &node)) {
                ++made;
                enter(child, node);
            }
        }
    }
    return rootNode;
}
