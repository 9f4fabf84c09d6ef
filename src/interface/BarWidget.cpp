/*
 * Draws a value as a coloured bar and as text, on top of what the text widget does. load() reads
 * the settings and hands them to createBar(), which makes the sprites and starts the bar at 1 of
 * 1. From then on setBarValue() and setBarMaximum() keep number, text and bar length in step,
 * called by the game or by update() from the bound parameters.
 */
#include "interface/BarWidget.h"

#include "graphics/ConfigColor.h"
#include "graphics/Graphics.h"
#include "interface/NumberText.h"

#include <algorithm>
#include <vector>

BarWidget::~BarWidget()
{
    graphics.destroySprite(barSprite);
    graphics.destroySprite(topSprite);
}

bool BarWidget::load(const std::string& name)
{
    // The base goes first: the fallback for the bar's width and the sprites' positions use what it
    // has set up.
    if (!TextWidget::load(name))
        return false;
    BarSettings barSettings;
    std::string source;
    std::vector<int> colour;
    read("topimgx", &barSettings.topImgX);
    read("topimgy", &barSettings.topImgY);
    read("barx", &barX);
    read("bary", &barY);
    read("barwidth", &barWidth);
    read("barheight", &barSettings.barHeight);
    read("source", &source);
    read("barcolor", &colour);
    limitConfigColor(&colour, configName, "barcolor");
    // With fewer than three components the bar stays black, as BarSettings starts.
    if (colour.size() >= 3) {
        barSettings.red = colour[0];
        barSettings.green = colour[1];
        barSettings.blue = colour[2];
    }
    if (barWidth <= 0)
        barWidth = static_cast<float>(width);
    createBar(source, barSettings);
    layout();
    return true;
}

void BarWidget::createBar(const std::string& imageName, const BarSettings& barSettings)
{
    std::unique_ptr<Image> image = graphics.getImage(imageName);
    barSprite = graphics.createRectSprite(absX + barX, absY + barY, drawDepth(), static_cast<int>(barWidth),
                                          barSettings.barHeight);
    // Without a picture topSprite stays null, which layout() allows for.
    if (image) {
        topSprite = graphics.createSprite(absX, absY, drawDepth() + 0.1f, static_cast<float>(barSettings.topImgX),
                                          static_cast<float>(barSettings.topImgY), width, height, image.get(), false,
                                          false, true);
        // The sprite was given a bare pointer, so it takes the image over to keep it alive as long
        // as itself.
        topSprite->ownedImage = std::move(image);
    }
    barSprite->color->red = barSettings.red;
    barSprite->color->green = barSettings.green;
    barSprite->color->blue = barSettings.blue;
    barSprite->color->alpha = 255;
    // "texty" of a bar counts from the widget's top edge down to the texts.
    setTextOffset(textOffsetX(), textOffsetY() - static_cast<float>(height));
    setBarValue(1.0f);
    // Sizes the new bar sprite even when the value was 1 before and setBarValue() returned early.
    setBarMaximum(1.0f);
}

void BarWidget::layout()
{
    TextWidget::layout();
    // The picture lies just over the bar but under the texts, which TextWidget::layout() puts 0.1
    // up.
    if (barSprite)
        barSprite->setPosition(absX + barX, absY + barY, drawDepth());
    if (topSprite)
        topSprite->setPosition(absX, absY, drawDepth() + 0.01f);
}

void BarWidget::update()
{
    // TextWidget::update() is not called, as it would replace "value/maximum" by the value alone.
    float current = 0;
    if (value.read(&current) && current != barValue)
        setBarValue(current);
    if (maximum.read(&current) && current != barMaximum)
        setBarMaximum(current);
}

void BarWidget::reload()
{
    // Within this method the local hides the inherited binding of the same name.
    const float value = barValue;
    const float most = barMaximum;
    TextWidget::reload();
    // createBar() sets both to 1, so they are put back. The value comes last because setBarValue()
    // cuts the bar to the maximum: 120 of 100 fills it exactly.
    setBarMaximum(most);
    setBarValue(value);
}

void BarWidget::releaseSprites()
{
    graphics.destroySprite(barSprite);
    graphics.destroySprite(topSprite);
    barSprite = nullptr;
    topSprite = nullptr;
    TextWidget::releaseSprites();
}

void BarWidget::showOwnSprites()
{
    TextWidget::showOwnSprites();
    showSprites({barSprite, topSprite});
}

void BarWidget::setBarValue(float newValue)
{
    if (newValue == barValue)
        return;
    barValue = newValue;
    setText(barText(barValue, barMaximum));
    // Only the bar is limited; the text shows the value as it is.
    sizeBar(std::min(std::max(newValue, 0.0f), barMaximum));
}

void BarWidget::setBarMaximum(float newMaximum)
{
    // Keeps the divisor in sizeBar() above zero.
    barMaximum = newMaximum > 0 ? newMaximum : 1.0f;
    setText(barText(barValue, barMaximum));
    sizeBar(barValue);
}

bool BarWidget::bindMaximum(unsigned unitId, const std::string& paramName)
{
    return maximum.bind(unitId, paramName);
}

void BarWidget::sizeBar(float shownValue)
{
    // A bar 200 wide showing 30 of 120 becomes 50 wide.
    if (barSprite)
        barSprite->setSize(barWidth * shownValue / barMaximum, -1);
}
