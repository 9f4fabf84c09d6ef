/*
 * Turns a widget's config into a rectangle in window coordinates and a background sprite that
 * follows it. load reads the placement, runs layout, sets the depth and then creates the sprite,
 * so the sprite starts from finished values. setParent places the widget again against its parent,
 * which must already have its own position, because layout reads the parent's absolute rectangle.
 * reload repeats both steps and then restores the visibility, which lives in the widget and is
 * copied to its sprites.
 */
#include "interface/Widget.h"

#include "config/LuaScript.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"

#include <algorithm>

Widget::Widget()
    : graphics(Graphics::instance())
{
}

Widget::~Widget()
{
    graphics.destroySprite(background);
}

template <typename T>
bool Widget::read(const char* key, T* out) const
{
    return LuaScript::instance()->get(key, configName, "widget", out);
}

// The template's body is visible only in this file, so other files can link read for just these
// types.
template bool Widget::read<int>(const char*, int*) const;
template bool Widget::read<float>(const char*, float*) const;
template bool Widget::read<std::string>(const char*, std::string*) const;
template bool Widget::read<std::vector<int>>(const char*, std::vector<int>*) const;

bool Widget::createSprites(const std::string& bgImage, const std::string& /*text*/, int bgPosX, int bgPosY)
{
    std::unique_ptr<Image> image = graphics.getImage(bgImage);
    background = graphics.createSprite(absX, absY, drawDepth(), static_cast<float>(bgPosX), static_cast<float>(bgPosY),
                                       width, height, image.get(), false, false, true);
    // The sprite keeps the copy, which goes with it.
    background->ownedImage = std::move(image);
    return true;
}

bool Widget::load(const std::string& name)
{
    configName = name;
    read("name", &widgetName);
    read("x", &x);
    read("y", &y);
    read("width", &width);
    read("height", &height);
    read("align", &align);
    read("valign", &valign);
    // No background exists yet on a first load or after releaseSprites, so the depth set below
    // reaches the sprite through createSprites.
    layout();
    int configDepth = 0;
    read("depth", &configDepth);
    setDepth(static_cast<float>(configDepth));
    // Type 0 is placed but gets no sprite here, so background can stay null afterwards.
    if (widgetType == 0)
        return true;
    std::string bgImage;
    std::string text;
    int bgPosX = 0;
    int bgPosY = 0;
    read("bgimage", &bgImage);
    read("text", &text);
    read("bgposx", &bgPosX);
    read("bgposy", &bgPosY);
    return createSprites(bgImage, text, bgPosX, bgPosY);
}

// y counts down from the top edge, while absY counts up to the widget's bottom edge. In a parent
// at absX 100 and 200 wide, a widget 50 wide with x 10 lands at 110, at 185 with align 2 and at
// 260 with align 3.
void Widget::layout()
{
    float left = 0;
    float top = static_cast<float>(settings.windows_height);
    float referenceWidth = static_cast<float>(settings.windows_width);
    float referenceHeight = static_cast<float>(settings.windows_height);
    if (parent) {
        left = parent->absX;
        top = parent->absY + static_cast<float>(parent->height);
        referenceWidth = static_cast<float>(parent->width);
        referenceHeight = static_cast<float>(parent->height);
    }
    if (align == 2)
        absX = left + referenceWidth * 0.5f - static_cast<float>(width) * 0.5f + x;
    else if (align == 3)
        absX = left + referenceWidth - static_cast<float>(width) + x;
    else
        absX = left + x;
    if (valign == 2)
        absY = top - referenceHeight * 0.5f + static_cast<float>(height) * 0.5f - y;
    else if (valign == 3)
        absY = top - referenceHeight + static_cast<float>(height) - y;
    else
        absY = top - y - static_cast<float>(height);
    if (background)
        background->setPosition(absX, absY, drawDepth());
}

// Adds the parent's depth to the widget's own, so a repeated call adds it again unless setDepth
// ran in between. A parent at depth 0.3 and a child at 0.2 give the child 0.6.
void Widget::setParent(Widget* newParent)
{
    parent = newParent;
    depth = newParent->drawDepth() + depth - settings.widgets_z + 0.1f;
    layout();
}

void Widget::reload()
{
    releaseSprites();
    load(configName);
    // load has reset the depth to the config's own, so the parent's share is added just once.
    if (parent)
        setParent(parent);
    showOwnSprites();
}

void Widget::releaseSprites()
{
    graphics.destroySprite(background);
    background = nullptr;
}

void Widget::toggle()
{
    visible = !visible;
    showOwnSprites();
    for (Widget* child : children)
        child->toggle();
}

void Widget::showOwnSprites()
{
    showSprites({background});
}

void Widget::showSprites(std::initializer_list<Sprite*> sprites) const
{
    for (Sprite* sprite : sprites)
        if (sprite)
            sprite->visible = visible;
}

std::size_t Widget::getChildren(Widget** array, std::size_t count) const
{
    const std::size_t copied = std::min(count, children.size());
    std::copy(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(copied), array);
    return copied;
}

void Widget::addChild(Widget* child)
{
    children.push_back(child);
}

bool Widget::bindValue(unsigned unitId, const std::string& paramName)
{
    // Asked only when binding, so that a widget that shows no value reads no
    // more of its config, nor one bound as usual its "absentvalue".
    float whileAbsent = 0;
    if (!value.bind(unitId, paramName) &&
        !(read("absentvalue", &whileAbsent) && value.bind(unitId, paramName, whileAbsent)))
        return false;
    float lowest = 0;
    if (read("minvalue", &lowest))
        value.limitBelow(lowest);
    return true;
}

float Widget::drawDepth() const
{
    return depth + settings.widgets_z;
}

void Widget::setDepth(float configDepth)
{
    depth = configDepth * 0.1f;
}

void Widget::resize(float newWidth, float newHeight)
{
    // A negative side stays as it is and fractions are cut: resize(-1, 30.7) changes only the
    // height, to 30.
    if (newWidth == static_cast<float>(width) && newHeight == static_cast<float>(height))
        return;
    if (newWidth >= 0)
        width = static_cast<int>(newWidth);
    if (newHeight >= 0)
        height = static_cast<int>(newHeight);
    if (background)
        background->setSize(static_cast<float>(width), static_cast<float>(height));
}
