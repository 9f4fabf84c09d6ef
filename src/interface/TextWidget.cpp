/*
 * Shows a label and a value as two text sprites side by side and keeps them placed in the widget.
 * createSprites() makes the sprites without a text; setText() draws into them with the current
 * font, enlarges the widget where needed and calls layout(), which works out the position from
 * both widths. update() passes a changed bound number on to setText(). releaseSprites() puts the
 * text state back to its start, so reload() has to carry the shown text across.
 */
#include "interface/TextWidget.h"

#include "graphics/ConfigColor.h"
#include "graphics/Graphics.h"
#include "interface/FontSize.h"
#include "interface/NumberText.h"

#include <cmath>
#include <vector>

namespace {

Sprite* makeTextSprite(Graphics& graphics, float x, float y, float z, int width, int height)
{
    Sprite* sprite = graphics.createSprite(x, y, z, 0, 0, width, height, nullptr, false, false, true);
    sprite->color->red = 0;
    sprite->color->green = 0;
    sprite->color->blue = 0;
    return sprite;
}

} // namespace

TextWidget::~TextWidget()
{
    graphics.destroyTextSprite(valueSprite);
    graphics.destroyTextSprite(labelSprite);
}

bool TextWidget::createSprites(const std::string& bgImage, const std::string& newLabel, int bgPosX, int bgPosY)
{
    if (!bgImage.empty())
        Widget::createSprites(bgImage, newLabel, bgPosX, bgPosY);
    // A label sprite exists just for a label that is not empty, and its picture waits for the
    // first setText(); the value sprite is made in either case.
    if (!newLabel.empty()) {
        labelSprite = makeTextSprite(graphics, absX, absY, drawDepth(), width, height);
        label = newLabel;
    }
    valueSprite = makeTextSprite(graphics, absX, absY, drawDepth(), width, height);
    return true;
}

bool TextWidget::load(const std::string& name)
{
    if (!Widget::load(name))
        return false;
    read("textx", &textX);
    read("texty", &textY);
    read("textalign", &textAlign);
    std::string font;
    int size = 0;
    std::vector<int> colour;
    read("font", &font);
    read("fontsize", &size);
    read("fontcolor", &colour);
    limitConfigColor(&colour, configName, "fontcolor");
    layout();
    // The font must be set before the first text, because setText() draws with the font held at
    // that moment.
    setFont(font, size);
    // With fewer than three components the texts stay black, as makeTextSprite() made them.
    if (colour.size() >= 3)
        setColor(colour[0], colour[1], colour[2]);
    return true;
}

void TextWidget::layout()
{
    Widget::layout();
    const float labelWidth = labelSprite ? labelSprite->width : 0;
    const float valueWidth = valueSprite ? valueSprite->width : 0;
    // In a widget 100 wide, a label of 30 and a value of 20 start at 25 when centred (2), at 50
    // when aligned right (3) and at 0 otherwise, each moved by textX.
    float textLeft = absX + textX;
    if (textAlign == 2)
        textLeft = absX + static_cast<float>(width) * 0.5f - (labelWidth + valueWidth) * 0.5f + textX;
    else if (textAlign == 3)
        textLeft = absX + static_cast<float>(width) - (labelWidth + valueWidth) + textX;
    // On whole pixels: a text centred at a half pixel would be smeared over
    // two columns by the texture filter and read blurred.
    textLeft = std::floor(textLeft);
    // A larger textY moves the text down.
    const float textBottom = std::floor(absY - textY);
    if (labelSprite)
        labelSprite->setPosition(textLeft, textBottom, drawDepth() + 0.1f);
    if (valueSprite)
        valueSprite->setPosition(textLeft + labelWidth, textBottom, drawDepth() + 0.1f);
}

void TextWidget::update()
{
    float current = 0;
    if (!value.read(&current) || current == shownValue)
        return;
    shownValue = current;
    setText(wholeNumber(current));
}

void TextWidget::reload()
{
    // Copied beforehand, as releaseSprites() clears the member. Restoring it matters for a bound
    // number too: shownValue is kept, so update() would not set an unchanged number again.
    const std::string shown = text;
    // An empty text counts as given once the label is shown, so a widget with just a label gets
    // its label back.
    const bool given = labelShown || !text.empty();
    Widget::reload();
    if (given)
        setText(shown);
}

void TextWidget::releaseSprites()
{
    graphics.destroyTextSprite(valueSprite);
    graphics.destroyTextSprite(labelSprite);
    valueSprite = nullptr;
    labelSprite = nullptr;
    // With text and labelShown reset, the next setText() draws on the new sprites even when the
    // text is the same as before.
    label.clear();
    labelShown = false;
    text.clear();
    Widget::releaseSprites();
}

void TextWidget::showOwnSprites()
{
    Widget::showOwnSprites();
    showSprites({labelSprite, valueSprite});
}

void TextWidget::setFont(const std::string& newFontName, int newFontSize)
{
    // Nothing is redrawn here: pictures already made keep their font until a different text is
    // set.
    fontName = newFontName;
    fontSize = usableFontSize(newFontSize, "Widget " + configName);
}

void TextWidget::setColor(int red, int green, int blue)
{
    for (Sprite* sprite : {labelSprite, valueSprite})
        if (sprite) {
            sprite->color->red = red;
            sprite->color->green = green;
            sprite->color->blue = blue;
        }
}

void TextWidget::setText(const std::string& newText)
{
    // The label's picture is made once, with the first text: the empty one
    // too, so a widget that shows only its label can be given it.
    const bool firstText = labelSprite && !labelShown;
    if (newText == text && !firstText)
        return;
    if (firstText) {
        labelShown = true;
        graphics.setSpriteText(labelSprite, fontName, fontSize, label, true, "Widget " + configName);
    }
    text = newText;
    // Without a sprite the text is just remembered.
    if (!valueSprite)
        return;
    graphics.setSpriteText(valueSprite, fontName, fontSize, text, false, "Widget " + configName);
    // Grows to hold the label and the value together: a wider value beside
    // a label must not run past the widget's edge.
    const float textWidth = valueSprite->width + (labelSprite ? labelSprite->width : 0);
    float newWidth = static_cast<float>(width);
    // A label of 40 and a value of 35 widen a widget of 60 to 75. A shorter text later does not
    // make it narrower.
    if (width == 0 || static_cast<float>(width) < textWidth)
        newWidth = textWidth;
    float newHeight = static_cast<float>(height);
    if (height == 0 || static_cast<float>(height) < valueSprite->height)
        newHeight = valueSprite->height;
    resize(newWidth, newHeight);
    // Needed after the new sizes, since centred and right-aligned texts depend on them.
    layout();
}

void TextWidget::setTextOffset(float newTextX, float newTextY)
{
    textX = newTextX;
    textY = newTextY;
    layout();
}
