#pragma once

#include "RgbImage.h"

#include <string>

class Font;

// A part of a window grab, in pixels from its top-left corner.
struct Area {
    int left;
    int top;
    int width;
    int height;
};

// Where a text in a light colour shows best within an area of a grab, judged
// against the font's own rasterization of it. The background under the text
// is taken as the darkest channel of the pixels the text leaves clear, so the
// text may lie on a panel or a bar of any dark colour.
struct TextMatch {
    int x = -1; // the text's top-left corner in the grab
    int y = -1;
    double inkShare = 0;   // of the inked pixels, the share that shows the ink
    double clearShare = 0; // of the clear pixels, the share that shows the background
    double background = 0; // the mean darkest channel of the clear pixels
    bool found() const { return inkShare >= 0.97 && clearShare >= 0.97; }
};

TextMatch findText(const RgbImage& picture, const Font& font, const std::string& text, const Area& area);

// The fonts of the shipped interface, loaded once per size.
const Font& interfaceFont(int size);
