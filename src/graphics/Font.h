#pragma once

#include "graphics/Image.h"

#include <cstddef>
#include <string>
#include <vector>

// One rendered character. The coverage is copied out of FreeType's bitmap
// when the font loads, so nothing here refers to the closed library.
struct Glyph {
    std::vector<unsigned char> coverage; // rows × width bytes, 0 empty, 255 full
    int width = 0;
    int advance = 0;     // horizontal pen advance in pixels
    int vertAdvance = 0; // vertical advance in pixels
    int top = 0;         // rows from the baseline up to the first bitmap row
    int rows = 0;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// A TrueType face at one size with the 256 glyphs of the codes 0 to 255,
// rendered once at load. Texts are read as Latin-1: code c draws the
// face's Unicode character c.
class Font {
public:
    // Far above any font the game needs; a larger file is refused unread.
    static constexpr std::size_t largestFile = std::size_t(64) << 20;

    // Only a regular file of at most largestFile bytes is read, without
    // blocking, so a FIFO or a device named as a font fails with a message.
    bool load(const std::string& path, int size);
    int size() const { return pixelSize; }

    // Sizes of any text, however long, are counted without overflow; one
    // beyond an int reads as the largest int.
    TextSize measureText(const std::string& text) const;
    // How many of the text's first characters are laid out within side by
    // side pixels: its length when the whole text is.
    std::size_t fittingLength(const std::string& text, int side) const;
    // Renders the text into a new white luminance-alpha texture held by the
    // empty image, sized to powers of two; returns the text's own size. The
    // text must fit a texture (fittingLength with its largest side).
    TextSize renderText(Image* image, const std::string& text) const;
    // The text's coverage as it is laid out, one byte per pixel, row 0 at the
    // top, in rows of `pitch` bytes (at least the text's width).
    TextSize rasterize(const std::string& text, int pitch, std::vector<unsigned char>* coverage) const;

private:
    // The size of a text as it grows by one character at a time, in 64 bits.
    struct Extent {
        long long width = 0;
        long long lines = 0;
        long long lineWidth = 0;
        int lineTop = 0; // the baseline's distance below a line's top
        bool inLine = false;

        void add(char c, const Glyph& glyph);
        int lineHeight() const { return lineTop + lineTop / 4; }
        long long height() const { return lines * lineHeight(); }
        TextSize size() const;
    };
    Extent extentOf(const std::string& text) const;
    // Lines cut at "\n", empty ones dropped; each line runs one after the other.
    struct Layout {
        std::vector<std::string> lines;
        Extent extent;
    };
    Layout layOut(const std::string& text) const;
    const Glyph& glyphOf(char c) const { return glyphs[static_cast<unsigned char>(c)]; }

    int pixelSize = 0;
    Glyph glyphs[256];
};
