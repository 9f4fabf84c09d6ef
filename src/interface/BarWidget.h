#pragma once

#include "interface/TextWidget.h"

// A text widget with a coloured bar whose length shows its value against a
// maximum, an optional picture over the bar, and "value/maximum" as text.
class BarWidget : public TextWidget {
public:
    ~BarWidget() override;

    bool load(const std::string& configName) override;
    void layout() override;
    void update() override;
    // The bar keeps its value and maximum.
    void reload() override;
    void createBar(const std::string& imageName, const BarSettings& barSettings) override;
    // A maximum of 0 or below counts as 1.
    void setBarMaximum(float newMaximum) override;

    void setBarValue(float newValue);
    // The bar's full length stands for the unit's parameter from the next update on.
    bool bindMaximum(unsigned unitId, const std::string& paramName);

    float currentValue() const { return barValue; }
    float currentMaximum() const { return barMaximum; }
    const Sprite* barPicture() const { return barSprite; }
    const Sprite* topPicture() const { return topSprite; }

protected:
    void showOwnSprites() override;
    void releaseSprites() override;

private:
    void sizeBar(float shownValue);

    Sprite* barSprite = nullptr;
    Sprite* topSprite = nullptr;
    float barX = 0;
    float barY = 0;
    float barValue = 0;
    float barMaximum = 1.0f;
    float barWidth = 0;
    ValueBinding maximum;
};
