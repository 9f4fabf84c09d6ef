// Fonts and rendered texts: the layout, the texture a text gets, the text
// cache with its shared pictures, and what a sprite shows without a font.

#include "ConfigTestSupport.h"

#include "graphics/Graphics.h"
#include "graphics/TextureNames.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Ends in a slash because the font name and ".ttf" are joined straight onto it, as the path of
// NoSuchFont further down shows. DejaVuSans.ttf must be installed there, or SetUp fails.
const char* const fontFolder = "/usr/share/fonts/truetype/dejavu/";

class FontsTest : public ConfigTest {
protected:
    // The window comes first because texture calls need a current OpenGL context, and the folder
    // is set before getFont looks in it. A fatal failure in SetUp makes GoogleTest skip the test
    // body, so the tests use font without checking it again.
    void SetUp() override
    {
        ConfigTest::SetUp();
        openTestWindow();
        settings.fonts_path = fontFolder;
        font = graphics().getFont("DejaVuSans", 12);
        ASSERT_NE(font, nullptr);
    }

    static Graphics& graphics() { return Graphics::instance(); }
    // The size given here is a placeholder: the tests read a sprite's width and height only after
    // setSpriteText has set them.
    static Sprite* textSprite() { return graphics().createRectSprite(0, 0, 0, 5, 5); }

    // The texture's texels, luminance and alpha.
    static std::vector<unsigned char> texels(const Image& image)
    {
        // Two bytes a texel: texel i has its luminance at 2 * i and its alpha at 2 * i + 1. OpenGL
        // by default pads each row it returns to a multiple of four bytes; an even width gives
        // such rows already, so the read stays within the buffer.
        std::vector<unsigned char> read(static_cast<std::size_t>(image.width) * image.height * 2);
        glBindTexture(GL_TEXTURE_2D, image.textureName());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, read.data());
        return read;
    }

    // Comes from getFont and is not deleted by the tests. Together with a text it is also the key
    // that findTextImage looks up.
    Font* font = nullptr;
};

TEST_F(FontsTest, LinesStackAtTheLineHeightAndEmptyLinesAreDropped)
{
    const TextSize one = font->measureText("cde");
    ASSERT_GT(one.width, 0);
    const int lineHeight = one.height;
    const int baseLine = lineHeight * 4 / 5; // L + L/4 rows per line
    // Holds only for a line height that is a multiple of 5, because of the integer division: 15
    // gives 12, and 12 + 3 is 15 again, while 16 gives 12 and 15. Keep this in mind when changing
    // the font size.
    EXPECT_EQ(lineHeight, baseLine + baseLine / 4);
    // "cde" is the widest line of every case, so the width stays that of "cde" while the height
    // counts only lines that have characters: "ab\n\ncde" is two lines high, not three.
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"ab\ncde", 2}, {"ab\n\ncde", 2}, {"\nab\ncde\n", 2}, {"cde\nab", 2}, {"ab\ncde\nab", 3}};
    for (const auto& c : cases) {
        const TextSize size = font->measureText(c.text);
        EXPECT_EQ(size.width, one.width) << c.text;
        EXPECT_EQ(size.height, c.lines * lineHeight) << c.text;
    }
    for (const char* empty : {"", "\n", "\n\n"}) {
        const TextSize size = font->measureText(empty);
        EXPECT_EQ(size.width, 0);
        EXPECT_EQ(size.height, 0);
    }
}

TEST_F(FontsTest, ATextIsWhiteInAPowerOfTwoTextureShownTexelForPixel)
{
    for (const char* text : {"Level 12", "ab\ncde", "W"}) {
        Sprite* sprite = textSprite();
        graphics().setSpriteText(sprite, "DejaVuSans", 12, text, false, "Widget test");
        ASSERT_NE(sprite->image, nullptr);
        const TextSize size = font->measureText(text);
        const Image& image = *sprite->image;
        // A text 50 pixels wide, for example, gets a texture 64 wide; the rest of the texture is
        // padding that the sprite must not show.
        EXPECT_EQ(image.width, nextPowerOfTwo(size.width)) << text;
        EXPECT_EQ(image.height, nextPowerOfTwo(size.height)) << text;
        EXPECT_FLOAT_EQ(sprite->width, static_cast<float>(size.width));
        EXPECT_FLOAT_EQ(sprite->height, static_cast<float>(size.height));
        ASSERT_NE(sprite->texCoords, nullptr);
        // Corner 3 is the far end both across and down, corner 0 the origin. For 50 pixels in a 64
        // texel texture u ends at 50 / 64 = 0.78125, so the 50 texels of the text cover the
        // sprite's 50 pixels without being stretched.
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[3].u, static_cast<float>(size.width) / image.width) << text;
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[3].v, static_cast<float>(size.height) / image.height) << text;
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].u, 0);
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].v, 0);

        // The texture holds the text's coverage, white, and nothing beyond it.
        std::vector<unsigned char> coverage(static_cast<std::size_t>(image.width) * image.height, 0);
        // The texture's width is passed as the row length, so that byte i of the coverage belongs
        // to texel i of the texture.
        font->rasterize(text, image.width, &coverage);
        const std::vector<unsigned char> read = texels(image);
        int inked = 0;
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            ASSERT_EQ(read[2 * i], 255) << text;
            ASSERT_EQ(read[2 * i + 1], coverage[i]) << text << " texel " << i;
            const int x = static_cast<int>(i) % image.width;
            const int y = static_cast<int>(i) / image.width;
            // Beyond the measured size the coverage must be 0; since the alpha has just been found
            // equal to it, the padding of the texture is clear too.
            if (x >= size.width || y >= size.height) {
                ASSERT_EQ(coverage[i], 0) << text;
            }
            // Counts the fully covered pixels, because a blank text in a blank texture would pass
            // all the comparisons above.
            inked += coverage[i] == 255;
        }
        EXPECT_GT(inked, 5) << text;
        // Takes the pointer by reference and sets it to null, so a test cannot use the sprite
        // afterwards.
        graphics().destroyTextSprite(sprite);
        EXPECT_EQ(sprite, nullptr);
    }
}

TEST_F(FontsTest, AnEmptyTextHasNoSizeAndAClearTwoByTwoTexture)
{
    // A lone newline has no line with characters, so it measures 0 by 0, yet the sprite still gets
    // an image with a real texture.
    Sprite* sprite = textSprite();
    graphics().setSpriteText(sprite, "DejaVuSans", 12, "\n", false, "Widget test");
    ASSERT_NE(sprite->image, nullptr);
    EXPECT_EQ(sprite->image->width, 2);
    EXPECT_EQ(sprite->image->height, 2);
    EXPECT_EQ(sprite->width, 0);
    EXPECT_EQ(sprite->height, 0);
    // The 2 by 2 texture reads back as 8 bytes, with the alphas at 1, 3, 5 and 7.
    for (std::size_t i = 1; i < 8; i += 2)
        EXPECT_EQ(texels(*sprite->image)[i], 0);
    graphics().destroyTextSprite(sprite);
}

// Where char is signed, 0xE9 is a negative number, so the character must be taken as unsigned
// before its glyph is looked up.
TEST_F(FontsTest, CodesAbove127DrawTheirLatin1Characters)
{
    // 0xE9 is é: an e with an accent above it, as wide as an e.
    const std::string accented = "\xE9";
    EXPECT_EQ(font->measureText(accented).width, font->measureText("e").width);
    // Draws into a canvas of 64 by 32 bytes, the same for both texts, so that equal indexes are
    // equal places.
    const auto inkOf = [this](const std::string& text) {
        std::vector<unsigned char> coverage(64 * 32, 0);
        font->rasterize(text, 64, &coverage);
        return coverage;
    };
    const std::vector<unsigned char> plain = inkOf("e");
    const std::vector<unsigned char> withAccent = inkOf(accented);
    // Counts pixels well covered in é but untouched in e, which is where the accent lies. It
    // relies on both letters being drawn at the same place.
    int onlyAccented = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        onlyAccented += withAccent[i] > 128 && plain[i] == 0;
    EXPECT_GT(onlyAccented, 3);
}

TEST_F(FontsTest, ASharedLabelIsRenderedOnceAndFreedAfterItsLastUser)
{
    const int texturesBefore = liveTextureCount();
    Sprite* first = textSprite();
    Sprite* second = textSprite();
    graphics().setSpriteText(first, "DejaVuSans", 12, "Kills shared", true, "Widget test");
    graphics().setSpriteText(second, "DejaVuSans", 12, "Kills shared", true, "Widget test");
    // The argument true asks for a shared picture, so two sprites with the same font, size and
    // text add one texture, and both point at the very Image that the cache holds.
    EXPECT_EQ(liveTextureCount(), texturesBefore + 1);
    ASSERT_EQ(first->image, second->image);
    EXPECT_EQ(first->width, second->width);
    EXPECT_EQ(graphics().findTextImage(font, "Kills shared"), first->image);

    // Setting the text a sprite already shows keeps the picture.
    graphics().setSpriteText(first, "DejaVuSans", 12, "Kills shared", true, "Widget test");
    EXPECT_EQ(first->image, second->image);

    // The first user going leaves the picture to the second.
    const unsigned texture = second->image->textureName();
    graphics().destroyTextSprite(first);
    EXPECT_NE(second->image->textureName(), 0u);
    EXPECT_EQ(second->image->textureName(), texture);
    graphics().destroyTextSprite(second);
    // setSpriteText ran three times but for two sprites, and two destroys empty the cache. Setting
    // the same text again must therefore not count as another user, or the picture would stay
    // alive here.
    EXPECT_EQ(graphics().findTextImage(font, "Kills shared"), nullptr);
    EXPECT_EQ(liveTextureCount(), texturesBefore);
}

TEST_F(FontsTest, AChangingValueTextKeepsOneTexture)
{
    Sprite* sprite = textSprite();
    graphics().setSpriteText(sprite, "DejaVuSans", 12, "start", false, "Widget test");
    const int textures = liveTextureCount();
    // Each number replaces the one before it. A texture left behind at each change would raise the
    // count by 2000.
    for (int i = 0; i < 2000; ++i)
        graphics().setSpriteText(sprite, "DejaVuSans", 12, std::to_string(i), false, "Widget test");
    EXPECT_EQ(liveTextureCount(), textures);
    graphics().destroyTextSprite(sprite);
    EXPECT_EQ(liveTextureCount(), textures - 1);
}

TEST_F(FontsTest, WithoutAFontASpriteShowsNothingAndTheFontIsReportedOnce)
{
    // The sprite first shows a real text, so that the checks below prove that the image, the
    // texture coordinates and the size are cleared, not merely never set.
    Sprite* sprite = textSprite();
    graphics().setSpriteText(sprite, "DejaVuSans", 12, "before", false, "Widget test");
    // Failures are remembered for the whole process, so any left by an earlier test are dropped
    // first; otherwise the first message could be missing.
    graphics().forgetFailedFonts();
    const std::string path = std::string(fontFolder) + "NoSuchFont.ttf";
    const std::string message =
        "3: Loading font " + path + ". Size: 12\n3: Font file " + path + ": No such file or directory\n";
    // The first round expects the report, the second silence, because the failed font is
    // remembered by then. The sprite must end up empty both times.
    for (const std::string& said : {message, std::string()}) {
        EXPECT_EQ(printed([&] { graphics().setSpriteText(sprite, "NoSuchFont", 12, "text", false, "Widget test"); }),
                  said);
        EXPECT_EQ(sprite->image, nullptr);
        EXPECT_EQ(sprite->texCoords, nullptr);
        EXPECT_EQ(sprite->width, 0);
        EXPECT_EQ(sprite->height, 0);
    }
    // Another size is another font; forgotten failures are tried again.
    EXPECT_NE(printed([] { graphics().getFont("NoSuchFont", 13); }), "");
    graphics().forgetFailedFonts();
    EXPECT_EQ(printed([] { EXPECT_EQ(graphics().getFont("NoSuchFont", 12), nullptr); }), message);
    // 999 still loads in the test of huge texts below, so 1000 lies just beyond the accepted
    // sizes.
    for (int size : {0, -4, 1000})
        EXPECT_EQ(graphics().getFont("DejaVuSans", size), nullptr) << size;
    // A NUL byte would cut the name into the name of a font that exists.
    EXPECT_EQ(printed([&] { EXPECT_EQ(graphics().getFont(std::string("DejaVuSans\0x", 12), 12), nullptr); }),
              "3: Font name \"DejaVuSans\\0x\" holds a NUL byte and is not used.\n");
    graphics().destroyTextSprite(sprite);
}

// FreeType is handed the bytes of a regular file: anything else fails at
// once, naming the file, and a FIFO or a device is never read.
TEST_F(FontsTest, OnlyARegularFontFileOfBoundedSizeIsRead)
{
    folder.makeFolder("fonts/Folder.ttf");
    // Opening a FIFO for reading normally blocks until something writes to it, so a loader that
    // simply opened the file would hang the test here.
    ASSERT_EQ(mkfifo(folder.full("fonts/Pipe.ttf").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", folder.full("fonts/Zero.ttf").c_str()), 0);
    folder.write("fonts/Empty.ttf", "");
    folder.write("fonts/Huge.ttf", "");
    // Growing the file with truncate makes it one byte too large without writing the data.
    ASSERT_EQ(truncate(folder.full("fonts/Huge.ttf").c_str(), static_cast<off_t>(Font::largestFile + 1)), 0);
    const struct {
        const char* name;
        const char* failure;
    } cases[] = {{"Folder", ": not a regular file"},        {"Pipe", ": not a regular file"},
                 {"Zero", ": not a regular file"},          {"Missing", ": No such file or directory"},
                 {"Huge", ": larger than 64 MiB"},          {"Empty", ""}};
    for (const auto& c : cases) {
        const std::string path = folder.full("fonts/") + c.name + ".ttf";
        // An empty failure text marks the case that passes the file checks and fails only in
        // FreeType: Empty.ttf is a regular file of allowed size.
        const std::string failure = *c.failure ? "3: Font file " + path + c.failure + "\n"
                                               : "3: FT_New_Face failed in " + path +
                                                     " (there is probably a problem with your font file)\n";
        // A Font of its own, not one from getFont, so no remembered failure can silence a case.
        Font font;
        EXPECT_EQ(printed([&] { EXPECT_FALSE(font.load(path, 12)); }),
                  "3: Loading font " + path + ". Size: 12\n" + failure);
    }
}

// A text is cut where its next character would reach beyond the side,
// across or down.
TEST_F(FontsTest, TheFittingLengthIsTheLongestStartWithinTheSide)
{
    const int side = 64;
    std::string lines;
    for (int i = 0; i < 50; ++i)
        lines += "ab\n";
    // One text too wide, one too high and one that fits whole.
    for (const std::string& text : {std::string(100, 'W'), lines, std::string("ab\ncd")}) {
        const std::size_t fitting = font->fittingLength(text, side);
        const TextSize within = font->measureText(text.substr(0, fitting));
        EXPECT_LE(within.width, side);
        EXPECT_LE(within.height, side);
        if (fitting == text.size())
            continue;
        // One character more must break the limit, which proves the length is the longest. In the
        // stacked lines that character is the "a" opening a new line, as a newline alone adds no
        // height.
        const TextSize beyond = font->measureText(text.substr(0, fitting + 1));
        EXPECT_TRUE(beyond.width > side || beyond.height > side) << text;
        EXPECT_GT(fitting, 1u);
    }
    EXPECT_EQ(font->fittingLength("ab\ncd", side), 5u);
}

// Millions of characters at the largest size: wider, or higher, than an int
// counts.
TEST_F(FontsTest, AHugeTextIsMeasuredWithoutOverflowAndCutToTheLargestTexture)
{
    const Font* large = graphics().getFont("DejaVuSans", 999);
    ASSERT_NE(large, nullptr);
    const int side = graphics().maxTextureSide();
    ASSERT_GE(side, 1024);
    std::string tall;
    // The height passes INT_MAX once a line is 1074 pixels high, as 2000000 * 1074 is 2148000000;
    // the row of 3000000 passes it once a W is 716 wide.
    for (int i = 0; i < 2000000; ++i)
        tall += "W\n";
    for (const std::string& text : {std::string(3000000, 'W'), tall}) {
        const TextSize size = large->measureText(text);
        // The row reaches the limit in width, the stack in height; the size stops at INT_MAX
        // instead of wrapping to a negative number.
        EXPECT_EQ(std::max(size.width, size.height), INT_MAX);
        const std::size_t fitting = large->fittingLength(text, side);
        Sprite* sprite = textSprite();
        EXPECT_EQ(printed([&] { graphics().setSpriteText(sprite, "DejaVuSans", 999, text, false, "Widget huge"); }),
                  "3: Widget huge: the text of " + std::to_string(text.size()) + " characters is larger than " +
                      std::to_string(side) + " pixels a side at font size 999; it is cut to " +
                      std::to_string(fitting) + " characters.\n");
        ASSERT_NE(sprite->image, nullptr);
        EXPECT_LE(sprite->image->width, side);
        EXPECT_LE(sprite->image->height, side);
        // Keeps the cut from dropping far more of the text than the limit demands.
        EXPECT_GT(std::max(sprite->width, sprite->height), side / 2);
        graphics().destroyTextSprite(sprite);
    }
}

} // namespace
