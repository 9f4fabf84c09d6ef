#include "graphics/Font.h"

#include "core/Debug.h"
#include "graphics/TexCoords.h"
#include "graphics/TextureNames.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>

namespace {

// Renders one character into the glyph; a failure leaves it as it was.
void renderGlyph(FT_Face face, unsigned long code, Glyph* glyph)
{
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0) {
        debug(4, "FT_Load_Glyph failed\n");
        return;
    }
    FT_Glyph outline = nullptr;
    if (FT_Get_Glyph(face->glyph, &outline) != 0) {
        debug(4, "FT_Get_Glyph failed\n");
        return;
    }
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
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::copy(source, source + glyph->width, glyph->coverage.begin() + row * glyph->width);
    }
    glyph->advance = static_cast<int>(face->glyph->metrics.horiAdvance >> 6);
    glyph->vertAdvance = static_cast<int>(face->glyph->metrics.vertAdvance >> 6);
    FT_Done_Glyph(outline);
}

} // namespace

bool Font::load(const std::string& path, int size)
{
    debug(3, "Loading font " + path + ". Size: " + std::to_string(size) + "\n");
    pixelSize = size;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        debug(3, "FT_Init_FreeType failed in " + path + "\n");
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        debug(3, "FT_New_Face failed in " + path + " (there is probably a problem with your font file)\n");
        FT_Done_FreeType(library);
        return false;
    }
    // The size counts points at 96 dots per inch.
    FT_Set_Char_Size(face, size * 64, size * 64, 96, 96);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    for (unsigned long code = 0; code < 256; ++code) {
        glyphs[code] = Glyph();
        renderGlyph(face, code, &glyphs[code]);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

Font::Layout Font::layOut(const std::string& text) const
{
    Layout layout;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            layout.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The line height is the vertical advance of the tallest-so-far glyph:
    // with ordinary fonts, that of the first inked character.
    for (const std::string& line : layout.lines) {
        int width = 0;
        for (char c : line) {
            const Glyph& glyph = glyphOf(c);
            width += glyph.advance;
            if (glyph.rows > layout.lineTop)
                layout.lineTop = glyph.vertAdvance;
        }
        layout.size.width = std::max(layout.size.width, width);
    }
    layout.lineHeight = layout.lineTop + layout.lineTop / 4;
    layout.size.height = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    return layout;
}

TextSize Font::measureText(const std::string& text) const
{
    return layOut(text).size;
}

TextSize Font::rasterize(const std::string& text, int pitch, std::vector<unsigned char>* coverage) const
{
    const Layout layout = layOut(text);
    const int rowsAvailable = pitch > 0 ? static_cast<int>(coverage->size()) / pitch : 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const int baseline = static_cast<int>(i) * layout.lineHeight + layout.lineTop;
        int pen = 0;
        for (char c : layout.lines[i]) {
            const Glyph& glyph = glyphOf(c);
            // No left bearing: the bitmap starts at the pen.
            for (int row = 0; row < glyph.rows; ++row) {
                const int y = baseline - glyph.top + row;
                if (y < 0 || y >= rowsAvailable)
                    continue;
                for (int column = 0; column < glyph.width; ++column) {
                    const int x = pen + column;
                    if (x >= pitch)
                        break;
                    unsigned char& texel = (*coverage)[static_cast<std::size_t>(y) * pitch + x];
                    texel = std::max(texel, glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column]);
                }
            }
            pen += glyph.advance;
        }
    }
    return layout.size;
}

TextSize Font::renderText(Image* image, const std::string& text) const
{
    const TextSize size = measureText(text);
    const int textureWidth = nextPowerOfTwo(size.width);
    const int textureHeight = nextPowerOfTwo(size.height);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(textureWidth) * textureHeight, 0);
    rasterize(text, textureWidth, &coverage);
    std::vector<unsigned char> texels(coverage.size() * 2);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        texels[2 * i] = 255;
        texels[2 * i + 1] = coverage[i];
    }
    const GLuint name = generateTexture();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 texels.data());
    image->texture = std::make_shared<unsigned int>(name);
    image->width = textureWidth;
    image->height = textureHeight;
    return size;
}
