#pragma once

#include "interface/BarSettings.h"
#include "interface/ValueBinding.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class Graphics;
struct Sprite;

// One rectangular element of the interface, placed against its parent or
// the window. It draws through managed sprites; its virtual operations are
// what the loader, the scripts and the game call on any widget, and the
// text and bar ones do nothing here.
class Widget {
public:
    Widget();
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual bool createSprites(const std::string& bgImage, const std::string& text, int bgPosX, int bgPosY);
    // Reads the config of that name (type "widget") and makes the sprites.
    virtual bool load(const std::string& configName);
    // Reads its config again in place, for data that changed: position,
    // size, depth, images, font, colours and label as the config gives them
    // now. Its id, its place in the tree, its bindings, whether it is shown
    // and the text the game gave it stay. Parents go before their children.
    virtual void reload();
    virtual void layout();
    virtual void setParent(Widget* newParent);
    virtual void update() {}
    // Each widget flips its own visibility, then its children flip theirs.
    virtual void toggle();
    virtual void setFont(const std::string& /*fontName*/, int /*fontSize*/) {}
    virtual void setColor(int /*red*/, int /*green*/, int /*blue*/) {}
    virtual void setText(const std::string& /*text*/) {}
    virtual void setTextOffset(float /*textX*/, float /*textY*/) {}
    virtual void createBar(const std::string& /*imageName*/, const BarSettings& /*barSettings*/) {}
    virtual void setBarMaximum(float /*maximum*/) {}

    unsigned id() const { return widgetId; }
    const std::string& name() const { return widgetName; }
    int type() const { return widgetType; }
    std::size_t childCount() const { return children.size(); }
    // Copies up to count child pointers, in the order they were attached.
    std::size_t getChildren(Widget** array, std::size_t count) const;
    Widget* childAt(std::size_t index) const { return children[index]; }
    void addChild(Widget* child);
    // Shows the parameter of the unit from the next update on; false (and
    // the earlier binding kept) when the unit or the parameter is missing.
    // A widget whose config gives "absentvalue" also binds to a parameter the
    // unit does not have yet, and shows that number until it appears; one
    // that gives "minvalue" shows a lower value as that number.
    bool bindValue(unsigned unitId, const std::string& paramName);

    float drawDepth() const;
    void setDepth(float configDepth);
    // Values of 0 or more replace the width or the height.
    void resize(float newWidth, float newHeight);

    bool isVisible() const { return visible; }
    int widgetWidth() const { return width; }
    int widgetHeight() const { return height; }
    float absoluteX() const { return absX; }
    float absoluteY() const { return absY; }
    float ownDepth() const { return depth; }
    const Widget* parentWidget() const { return parent; }
    const Sprite* backgroundSprite() const { return background; }

protected:
    // Gives the sprites (none are skipped) the widget's visibility.
    void showSprites(std::initializer_list<Sprite*> sprites) const;
    // Every sprite of the widget's own takes its visibility.
    virtual void showOwnSprites();
    // Frees the sprites load made, so that it can make them again.
    virtual void releaseSprites();
    // Reads a key of the widget's config; missing keys read as 0 or empty
    // (and give false).
    template <typename T>
    bool read(const char* key, T* out) const;

    bool visible = true;
    Graphics& graphics;
    Sprite* background = nullptr;
    int width = 0;
    int height = 0;
    float absX = 0;
    float absY = 0;
    float x = 0;
    float y = 0;
    ValueBinding value;
    std::string configName;

private:
    friend class Interface; // hands out the id and the type

    unsigned widgetId = 0;
    std::string widgetName;
    int widgetType = 0;
    int align = 0;
    int valign = 0;
    float depth = 0;
    Widget* parent = nullptr;
    std::vector<Widget*> children; // owned by the interface
};
