/*
 * Turns a font file into 256 glyph bitmaps with FreeType, then measures and draws texts from those
 * bitmaps alone. Measuring and rasterizing both take their sizes from Extent, which grows by one
 * character at a time, so the texture renderText allocates agrees with the layout rasterize fills
 * in. renderText is the one step that touches OpenGL and needs a current context; the others work
 * in plain memory. Before a successful load the glyphs are empty and a text measures 0 by 0.
 */
#include "graphics/Font.h"

#include "core/Debug.h"
#include "core/FileBytes.h"
#include "graphics/TexCoords.h"
#include "graphics/TextureNames.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <climits>

namespace {

// Renders one character into the glyph; a failure leaves it as it was.
void renderGlyph(FT_Face face, unsigned long code, Glyph* glyph)
{
    // A character the face lacks has index 0, so it gets the face's missing-glyph picture rather
    // than nothing.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0) {
        debug(4, "FT_Load_Glyph failed\n");
        return;
    }
    // FT_Get_Glyph hands over a copy that belongs to this function, so each return below has to
    // release it.
    FT_Glyph outline = nullptr;
    if (FT_Get_Glyph(face->glyph, &outline) != 0) {
        debug(4, "FT_Get_Glyph failed\n");
        return;
    }
    // The final 1 lets FreeType destroy the outline once it is converted and put the bitmap in its
    // place. After a failure the pointer still holds the outline, which the format check catches.
    FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, 1);
    if (outline->format != FT_GLYPH_FORMAT_BITMAP) {
        FT_Done_Glyph(outline);
        return;
    }
    const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(outline);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->rows = static_cast<int>(bitmap.rows);
    glyph->top = bitmapGlyph->top;
    glyph->coverage.resize(static_cast<std::size_t>(glyph->width) * glyph->rows);
    for (int row = 0; row < glyph->rows; ++row) {
        // FreeType's rows may be padded, so pitch can exceed the width; copying row by row packs
        // them without gaps.
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::copy(source, source + glyph->width, glyph->coverage.begin() + row * glyph->width);
    }
    // Metrics come in 64ths of a pixel: 640 shifted by 6 gives an advance of 10.
    glyph->advance = static_cast<int>(face->glyph->metrics.horiAdvance >> 6);
    glyph->vertAdvance = static_cast<int>(face->glyph->metrics.vertAdvance >> 6);
    FT_Done_Glyph(outline);
}

// The whole font file: FreeType gets the bytes, never the name.
bool readFontFile(const std::string& path, FileBytes* contents)
{
    std::string failure;
    if (readFileBytes(path, Font::largestFile, contents, &failure))
        return true;
    debug(3, "Font file " + path + ": " + failure + "\n");
    return false;
}

int clampedToInt(long long value)
{
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

} // namespace

bool Font::load(const std::string& path, int size)
{
    debug(3, "Loading font " + path + ". Size: " + std::to_string(size) + "\n");
    // Set before anything can fail, so size() tells the size last asked for even when the load
    // fails. The glyphs are replaced only after the face has opened.
    pixelSize = size;
    FileBytes file;
    if (!readFontFile(path, &file))
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        debug(3, "FT_Init_FreeType failed in " + path + "\n");
        return false;
    }
    FT_Face face = nullptr;
    // The bytes outlive the face, which reads them while it is open.
    if (FT_New_Memory_Face(library, file.bytes.get(), static_cast<FT_Long>(file.size), 0, &face) != 0) {
        debug(3, "FT_New_Face failed in " + path + " (there is probably a problem with your font file)\n");
        FT_Done_FreeType(library);
        return false;
    }
    // The size counts points at 96 dots per inch.
    FT_Set_Char_Size(face, size * 64, size * 64, 96, 96);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    for (unsigned long code = 0; code < 256; ++code) {
        // renderGlyph leaves its glyph alone on failure, so without this reset a second load could
        // keep a character of the earlier font.
        glyphs[code] = Glyph();
        renderGlyph(face, code, &glyphs[code]);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

void Font::Extent::add(char c, const Glyph& glyph)
{
    // A newline only closes the line. The next line is counted at its first character, so empty
    // lines add no height, just as layOut drops them.
    if (c == '\n') {
        inLine = false;
        lineWidth = 0;
        return;
    }
    if (!inLine) {
        inLine = true;
        ++lines;
    }
    lineWidth += glyph.advance;
    width = std::max(width, lineWidth);
    // The line height follows the tallest-so-far glyph: with ordinary fonts,
    // the vertical advance of the first inked character.
    if (glyph.rows > lineTop)
        lineTop = glyph.vertAdvance;
}

Font::Layout Font::layOut(const std::string& text) const
{
    Layout layout;
    std::size_t start = 0;
    // Without a further newline, end is the text's size and start moves one past it, which ends
    // the loop. "a\n\nb" gives the pieces "a", "" and "b", and the empty one is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            layout.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    layout.extent = extentOf(text);
    return layout;
}

Font::Extent Font::extentOf(const std::string& text) const
{
    Extent extent;
    for (char c : text)
        extent.add(c, glyphOf(c));
    return extent;
}

TextSize Font::Extent::size() const
{
    return {clampedToInt(width), clampedToInt(height())};
}

TextSize Font::measureText(const std::string& text) const
{
    return extentOf(text).size();
}

std::size_t Font::fittingLength(const std::string& text, int side) const
{
    Extent extent;
    for (std::size_t i = 0; i < text.size(); ++i) {
        extent.add(text[i], glyphOf(text[i]));
        // The character at i is the first to go over, so the i characters before it are the ones
        // that fit.
        if (extent.width > side || extent.height() > side)
            return i;
    }
    return text.size();
}

TextSize Font::rasterize(const std::string& text, int pitch, std::vector<unsigned char>* coverage) const
{
    const Layout layout = layOut(text);
    const long long lineHeight = layout.extent.lineHeight();
    // The number of whole rows the buffer holds; a pitch of 0 gives none, which avoids the
    // division and draws nothing.
    const long long rowsAvailable = pitch > 0 ? static_cast<long long>(coverage->size() / pitch) : 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // With a lineTop of 20 the line height is 25, so the baselines lie at rows 20, 45 and 70.
        const long long baseline = static_cast<long long>(i) * lineHeight + layout.extent.lineTop;
        long long pen = 0;
        for (char c : layout.lines[i]) {
            const Glyph& glyph = glyphOf(c);
            // No left bearing: the bitmap starts at the pen.
            for (int row = 0; row < glyph.rows; ++row) {
                // A glyph whose top is 15 on a baseline of 20 starts at row 5. Rows outside the
                // buffer are skipped, not written.
                const long long y = baseline - glyph.top + row;
                if (y < 0 || y >= rowsAvailable)
                    continue;
                for (int column = 0; column < glyph.width; ++column) {
                    const long long x = pen + column;
                    if (x >= pitch)
                        break;
                    unsigned char& texel = (*coverage)[static_cast<std::size_t>(y * pitch + x)];
                    // A bitmap can be wider than its advance and overlap its neighbour; the
                    // stronger coverage wins, so the later glyph's empty pixels do not erase the
                    // earlier one's.
                    texel = std::max(texel, glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column]);
                }
            }
            pen += glyph.advance;
        }
    }
    return layout.extent.size();
}

TextSize Font::renderText(Image* image, const std::string& text) const
{
    // The texture is usually larger than the text: 100 by 25 pixels go into 128 by 32. The image
    // records the texture's size, while the caller gets the text's own.
    const TextSize size = measureText(text);
    const int textureWidth = nextPowerOfTwo(size.width);
    const int textureHeight = nextPowerOfTwo(size.height);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(textureWidth) * textureHeight, 0);
    rasterize(text, textureWidth, &coverage);
    std::vector<unsigned char> texels(coverage.size() * 2);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // The luminance stays white and the coverage becomes the alpha, so the colour set at
        // drawing tints the text and blending smooths its edges.
        texels[2 * i] = 255;
        texels[2 * i + 1] = coverage[i];
    }
    const GLuint name = generateTexture();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, textureWidth, textureHeight, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, texels.data());
    image->texture = std::make_shared<unsigned int>(name);
    image->width = textureWidth;
    image->height = textureHeight;
    return size;
}
