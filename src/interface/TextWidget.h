#pragma once

#include "interface/Widget.h"

// A line of text in a font and colour: an optional fixed label, shared with
// every widget showing the same label, followed by a value text that the
// game sets or that follows a bound number.
class TextWidget : public Widget {
public:
    ~TextWidget() override;

    bool createSprites(const std::string& bgImage, const std::string& text, int bgPosX, int bgPosY) override;
    bool load(const std::string& configName) override;
    void layout() override;
    void update() override;
    void reload() override;
    // A size outside 1 to 999 is refused with a message: the texts then show nothing.
    void setFont(const std::string& newFontName, int newFontSize) override;
    void setColor(int red, int green, int blue) override;
    // The first call shows the label, even when it sets the empty text.
    void setText(const std::string& newText) override;
    void setTextOffset(float newTextX, float newTextY) override;

    const std::string& shownText() const { return text; }
    float textOffsetX() const { return textX; }
    float textOffsetY() const { return textY; }
    const Sprite* labelPicture() const { return labelSprite; }
    const Sprite* valuePicture() const { return valueSprite; }

protected:
    void showOwnSprites() override;
    void releaseSprites() override;

private:
    std::string text;
    Sprite* labelSprite = nullptr;
    Sprite* valueSprite = nullptr;
    float textX = 0;
    float textY = 0;
    int textAlign = 0;
    std::string label;
    bool labelShown = false;
    std::string fontName = "DejaVuSans";
    int fontSize = 12;
    // An unlikely start, so the first update always shows the bound value.
    float shownValue = 0.00123f;
};
