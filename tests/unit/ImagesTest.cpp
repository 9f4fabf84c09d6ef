/*
 * Checks how a file name becomes an Image with a texture, and how SDL surfaces are uploaded.
 * getImage serves a name from the cache or loads its file, and falls back to the default image
 * when the file is missing or has a side that is not a power of two. Each caller gets an Image of
 * its own, while the texture behind it is shared until freeImage empties it for all copies. The
 * fixture points the settings at a scratch folder and captures what is printed, so that silence
 * also proves a cache hit. The createTexture tests skip files and build their surfaces by hand.
 */
#include "PngFixture.h"
#include "TestSupport.h"

#include "config/Settings.h"
#include "graphics/Graphics.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Image files live in a scratch folder under "images/". The image cache is
// shared by the whole test process, so every test asks for names of its own.
class Images : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestWindow();
        savedPath = settings.images_path;
        savedDefault = settings.default_image_name;
        // A relative path, which keeps the expected messages the same wherever the scratch folder
        // lies.
        settings.images_path = "images/";
        settings.default_image_name = "images-default.png";
        // No other picture written in these tests measures 32 by 16, so this size shows that the
        // default image was served.
        writeImage(settings.default_image_name, 32, 16);
    }
    // The settings are global and outlive the fixture, so later tests in the process need the old
    // values back.
    void TearDown() override
    {
        settings.images_path = savedPath;
        settings.default_image_name = savedDefault;
    }

    void writeImage(const std::string& name, int width, int height)
    {
        writePng(scratch.path() + "/images/" + name, width, height,
                 std::vector<Rgba>(static_cast<size_t>(width * height), Rgba{200, 100, 50, 255}));
    }

    // Captures only what getImage itself prints. The string is overwritten at each call and must
    // not be null.
    std::unique_ptr<Image> request(const std::string& name, std::string* printed)
    {
        output.start();
        std::unique_ptr<Image> image = graphics.getImage(name);
        *printed = output.stop();
        return image;
    }

    Graphics& graphics = Graphics::instance();
    ScratchFolder scratch;
    CapturedOutput output;
    std::string savedPath;
    std::string savedDefault;
};

TEST_F(Images, EmptyNameYieldsNoneSilently)
{
    std::string printed;
    EXPECT_EQ(request("", &printed), nullptr);
    EXPECT_EQ(printed, "");
}

TEST_F(Images, EmptyNameLoadsTheDefaultSurfaceWithoutTryingTheFolder)
{
    output.start();
    SDL_Surface* surface = graphics.loadSurface("");
    EXPECT_EQ(output.stop(), "");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 32);
    // The surface belongs to the caller, unlike the texture of a cached image.
    SDL_FreeSurface(surface);
}

TEST_F(Images, RequestsShareOneTextureAndKeepTheirOwnColours)
{
    writeImage("shared.png", 8, 4);
    std::string printed;
    std::unique_ptr<Image> first = request("shared.png", &printed);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(printed, "");
    EXPECT_NE(first->textureName(), 0u);
    EXPECT_EQ(first->width, 8);
    EXPECT_EQ(first->height, 4);

    // The file is read once: the second request is served from the cache.
    std::remove((scratch.path() + "/images/shared.png").c_str());
    std::unique_ptr<Image> second = request("shared.png", &printed);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(second->textureName(), first->textureName());

    // The colour belongs to each Image, not to the shared texture: changing one leaves both the
    // other copy and the cached record at 255.
    first->color.red = 10;
    EXPECT_EQ(second->color.red, 255);
    EXPECT_EQ(graphics.findImage("shared.png")->color.red, 255);
}

TEST_F(Images, UnusableFilesShowTheDefaultImage)
{
    struct Case {
        const char* name;
        int width; // 0: no file
        int height;
        const char* message;
    };
    // The width is checked before the height and the first fault ends the check, so both48.png
    // gives one message, not two.
    const Case cases[] = {
        {"missing.png", 0, 0, "3: Could not load images/missing.png\n"},
        {"wide48.png", 48, 64, "3: images/wide48.png width is not a power of 2!\n"},
        {"high48.png", 64, 48, "3: images/high48.png height is not a power of 2!\n"},
        {"both48.png", 48, 48, "3: images/both48.png width is not a power of 2!\n"},
    };
    for (const Case& c : cases) {
        if (c.width)
            writeImage(c.name, c.width, c.height);
        std::string printed;
        std::unique_ptr<Image> image = request(c.name, &printed);
        EXPECT_EQ(printed, c.message);
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_NE(image->textureName(), 0u) << c.name;
        EXPECT_EQ(image->width, 32) << c.name;
        EXPECT_EQ(image->height, 16) << c.name;

        // The default image is now cached under the name asked for.
        std::unique_ptr<Image> again = request(c.name, &printed);
        EXPECT_EQ(printed, "") << c.name;
        ASSERT_NE(again, nullptr) << c.name;
        EXPECT_EQ(again->textureName(), image->textureName()) << c.name;
    }
}

TEST_F(Images, MissingDefaultImageYieldsNone)
{
    // SetUp has written a default image, but under another name, so the fallback now fails as
    // well.
    settings.default_image_name = "no-default.png";
    struct Case {
        const char* name;
        const char* messages;
    };
    // lost.png fails, then the default, and then the request as a whole. When the name asked for
    // is the default itself, the file is tried only once, hence one message fewer.
    const Case cases[] = {
        {"lost.png",
         "3: Could not load images/lost.png\n3: Could not load images/no-default.png\n3: lost.png not loaded.\n"},
        {"no-default.png", "3: Could not load images/no-default.png\n3: no-default.png not loaded.\n"},
    };
    for (const Case& c : cases) {
        std::string printed;
        EXPECT_EQ(request(c.name, &printed), nullptr) << c.name;
        EXPECT_EQ(printed, c.messages);
    }
}

TEST_F(Images, FreedTextureIsGoneFromEveryCopyAndReloadedOnRequest)
{
    writeImage("freed.png", 4, 4);
    std::string printed;
    std::unique_ptr<Image> kept = request("freed.png", &printed);
    ASSERT_NE(kept, nullptr);
    const Image* cachedBefore = graphics.findImage("freed.png");

    // freeImage takes the Image over, so the unique_ptr has to release it first. The copy in kept
    // was not passed in, yet its texture name turns 0 as well.
    graphics.freeImage(request("freed.png", &printed).release());
    EXPECT_EQ(kept->textureName(), 0u);
    EXPECT_EQ(graphics.findImage("freed.png")->textureName(), 0u);

    // The file is still in the folder, so an emptied cache entry leads to a silent reload instead
    // of handing out texture 0.
    std::unique_ptr<Image> reloaded = request("freed.png", &printed);
    EXPECT_EQ(printed, "");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->textureName(), 0u);
    EXPECT_NE(graphics.findImage("freed.png"), cachedBefore) << "the emptied record is replaced";
    EXPECT_EQ(graphics.findImage("freed.png")->textureName(), reloaded->textureName());
}

// Four opaque-or-not pixels, read back from the texture as RGBA bytes.
TEST_F(Images, CreateTextureUploadsThePixelsInTheSurfaceLayout)
{
    struct Case {
        const char* what;
        int bits;
        Uint32 red, green, blue, alpha;
    };
    // On a little-endian machine the mask 0x000000FF selects the first byte in memory, so the
    // names give the order of the bytes. The 24 bit layouts have no alpha mask.
    const Case cases[] = {
        {"RGBA", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
        {"BGRA", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
        {"RGB", 24, 0x000000FF, 0x0000FF00, 0x00FF0000, 0},
        {"BGR", 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0},
    };
    // The last pixel has four different values, so any swap of channels shows.
    const Rgba pixels[4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}};
    for (const Case& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, c.bits, c.red, c.green, c.blue, c.alpha);
        ASSERT_NE(surface, nullptr);
        const int bytes = surface->format->BytesPerPixel;
        for (int i = 0; i < 4; ++i) {
            const Uint32 value =
                SDL_MapRGBA(surface->format, pixels[i].red, pixels[i].green, pixels[i].blue, pixels[i].alpha);
            // Rows are stepped by pitch because SDL may pad them: two 3-byte pixels take 6 bytes
            // but a row 8, so pixel 3 starts at 8 + 3 = 11. Copying the low bytes of value relies
            // on little-endian order.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + (i / 2) * surface->pitch + (i % 2) * bytes, &value,
                        static_cast<size_t>(bytes));
        }

        output.start();
        Image* image = graphics.createTexture(surface);
        EXPECT_EQ(output.stop(), "") << c.what;
        // Freed before the texture is read back, so the texture must hold its own copy of the
        // pixels.
        SDL_FreeSurface(surface);
        EXPECT_EQ(image->width, 2);
        EXPECT_EQ(image->height, 2);

        Uint8 read[16] = {};
        glBindTexture(GL_TEXTURE_2D, image->textureName());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read);
        for (int i = 0; i < 4; ++i) {
            const Rgba got{read[4 * i], read[4 * i + 1], read[4 * i + 2], read[4 * i + 3]};
            Rgba want = pixels[i];
            // Without an alpha channel in the surface, every texel reads back as opaque.
            if (bytes == 3)
                want.alpha = 255;
            EXPECT_TRUE(got == want) << c.what << " pixel " << i << ": " << int(got.red) << " " << int(got.green)
                                     << " " << int(got.blue) << " " << int(got.alpha);
        }
        graphics.freeImage(image);
    }
}

TEST_F(Images, CreateTextureWarnsAboutSurfacesThatAreNotTruecolor)
{
    // Sixteen bits a pixel, split 5, 6 and 5. The warning does not stop the upload: an Image of
    // the right width still comes back.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(surface, nullptr);
    output.start();
    Image* image = graphics.createTexture(surface);
    EXPECT_EQ(output.stop(), "3: Image is not truecolor..  this will probably break.\n");
    SDL_FreeSurface(surface);
    EXPECT_EQ(image->width, 2);
    graphics.freeImage(image);
}

} // namespace
