/*
 * Exercises screenshots from the choice of a name to the finished PNG. A request takes the first
 * free name and creates its file at once, the next drawn frame supplies the pixels, and
 * finishScreenshots must run before the result is read or an unused file is expected to be gone.
 * The smaller steps, creating a file without replacing anything, flipping rows and writing the
 * PNG, are also tested alone. Files are made under relative names in a scratch folder, and the
 * tests that use Graphics open the test window first.
 */
#include "ConfigTestSupport.h"
#include "TestSupport.h"

#include "graphics/Graphics.h"
#include "graphics/Screenshot.h"
#include "graphics/Sprite.h"

#include <GL/gl.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string nextName()
{
    char name[50];
    nextScreenshotName(name);
    return name;
}

// Creates the file or empties an existing one before writing, so it must not be used on a name
// whose content should survive.
void touch(const std::string& path, const std::string& content = "")
{
    std::ofstream(path) << content;
}

// A file that can't be opened reads as an empty string.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScreenshotNames, TheFirstFreeNameOfTheSeries)
{
    ScratchFolder folder;
    EXPECT_EQ(nextName(), "screenshot001.png");
    touch("screenshot001.png");
    touch("screenshot003.png");
    EXPECT_EQ(nextName(), "screenshot002.png");
    touch("screenshot002.png");
    EXPECT_EQ(nextName(), "screenshot004.png");

    // Folders and links, even dangling ones, take their names.
    std::filesystem::create_directory("screenshot004.png");
    // The link's target doesn't exist, so a check that follows links would call this name free.
    ASSERT_EQ(symlink("nowhere/else.png", "screenshot005.png"), 0);
    EXPECT_EQ(nextName(), "screenshot006.png");

    char name[50];
    // %03d sets a minimum width, so the number after 999 simply gets a fourth digit. The series
    // ends at 1000, and after that the name comes back empty.
    for (int n = 6; n <= 999; ++n) {
        std::snprintf(name, sizeof name, "screenshot%03d.png", n);
        touch(name);
    }
    EXPECT_EQ(nextName(), "screenshot1000.png");
    touch("screenshot1000.png");
    EXPECT_EQ(nextName(), "");
    openTestWindow();
    const std::string output = printed([] { EXPECT_FALSE(Graphics::instance().takeScreenshot()); });
    EXPECT_EQ(output, "3: Can not get screenshot name. Too many screenshots in folder.\n");
}

TEST(ScreenshotFiles, ANewFileNeverReplacesOrFollowsWhatHasItsName)
{
    ScratchFolder folder;
    touch("taken.png", "kept");
    ASSERT_EQ(symlink("target.png", "link.png"), 0);
    EXPECT_EQ(createNewFile("taken.png"), nullptr);
    EXPECT_EQ(createNewFile("link.png"), nullptr);
    EXPECT_EQ(contentOf("taken.png"), "kept");
    // Opening through the link for writing would have created its target.
    EXPECT_FALSE(std::filesystem::exists("target.png"));
    std::FILE* made = createNewFile("new.png");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
}

TEST(ScreenshotFiles, FlippingKeepsTheMiddleRowOfAnOddHeight)
{
    std::vector<unsigned char> rows = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    flipRows(rows.data(), 2, 5);
    EXPECT_EQ(rows, (std::vector<unsigned char>{5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
    // Works on the result above with one row fewer: 5, 4, 3, 2 turn into 2, 3, 4, 5, and the fifth
    // row, still 1, shows that nothing past the given height is touched.
    flipRows(rows.data(), 2, 4);
    EXPECT_EQ(rows, (std::vector<unsigned char>{2, 2, 3, 3, 4, 4, 5, 5, 1, 1}));
}

TEST(ScreenshotFiles, APngWriteErrorIsReportedAndLeavesNoFile)
{
    ScratchFolder folder;
    const int width = 512;
    const int height = 512;
    // Noise compresses badly, so the writes overflow the file buffer early.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    unsigned value = 12345;
    for (unsigned char& byte : pixels)
        byte = static_cast<unsigned char>((value = value * 1103515245u + 12345u) >> 24);
    // The surface uses the pixel vector's memory without copying it, so the vector must outlive
    // the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, 32, width * 4, 0x000000FF,
                                                    0x0000FF00, 0x00FF0000, 0xFF000000);
    ASSERT_NE(surface, nullptr);

    // The partly written file is the one named; the data go to a full device.
    touch("partial.png", "begun");
    // Opening /dev/full succeeds but writes to it fail for lack of space, so the error comes up
    // during writing. The separate name tells writePng which file to remove.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(writePng("partial.png", full, surface), -1);
    EXPECT_FALSE(std::filesystem::exists("partial.png"));

    std::FILE* file = createNewFile("whole.png");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writePng("whole.png", file, surface), 0);
    // Read straight after writePng without an fclose here, so the data must have reached the file
    // by the time writePng returns.
    SDL_Surface* read = IMG_Load("whole.png");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, width);
    EXPECT_EQ(read->format->BytesPerPixel, 4);
    EXPECT_EQ(std::memcmp(read->pixels, pixels.data(), 16), 0);
    SDL_FreeSurface(read);
    SDL_FreeSurface(surface);
}

// The frame drawn after the request is saved with the window's top-left
// pixel first, and opaque, as the window shows it: the background is cleared
// with alpha 0, and blending leaves alpha 0.75 under the night's shade.
TEST(ScreenshotFiles, TheNextFrameDrawnIsSavedTopRowFirstAndOpaque)
{
    ScratchFolder folder;
    openTestWindow();
    Graphics& graphics = Graphics::instance();
    touch("screenshot001.png", "kept");
    ASSERT_TRUE(graphics.takeScreenshot());
    // The shade of midnight over the right half of the window.
    Sprite* shade = graphics.createRectSprite(400, 0, 4.0f, 400, 600);
    *shade->color = {0, 0, 0, 128};
    graphics.beginFrame();
    // glClear obeys the scissor box, which limits the red to two squares of 10 by 10. GL counts y
    // from the bottom, so 590 puts them in the window's top corners; the right one lies under the
    // shade.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    for (const int left : {0, 790}) {
        glScissor(left, 600 - 10, 10, 10);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // The clear colour is GL state that outlasts this frame, so red must not be left set for later
    // ones.
    glClearColor(0.25f, 0.43f, 0.0f, -1.0f);
    graphics.endFrame();
    graphics.destroySprite(shade);
    graphics.finishScreenshots();

    EXPECT_EQ(contentOf("screenshot001.png"), "kept");
    SDL_Surface* shot = IMG_Load("screenshot002.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 600);
    ASSERT_EQ(shot->format->BytesPerPixel, 4);
    const auto* bytes = static_cast<const unsigned char*>(shot->pixels);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    // Red 255 under black with alpha 128 keeps 255 * (1 - 128/255) = 127.
    EXPECT_NEAR(bytes[799 * 4], 127, 1) << "red under the shade";
    // Rows are reached through pitch, since a surface may pad them beyond width * 4 bytes.
    const unsigned char* lastRow = bytes + 599 * shot->pitch;
    EXPECT_EQ(lastRow[0], 64) << "the background, about 0.25 of 255";
    // Counted first and checked once, so a failure gives one message rather than up to 480000.
    int seeThrough = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x)
            seeThrough += bytes[y * shot->pitch + x * 4 + 3] != 255;
    EXPECT_EQ(seeThrough, 0) << "pixels not opaque";
    SDL_FreeSurface(shot);

    // A request whose frame is never drawn leaves nothing behind.
    ASSERT_TRUE(graphics.takeScreenshot());
    // The request alone has already reserved the name on disk; finishScreenshots removes the file
    // because no frame filled it.
    EXPECT_TRUE(std::filesystem::exists("screenshot003.png"));
    graphics.finishScreenshots();
    EXPECT_FALSE(std::filesystem::exists("screenshot003.png"));
}

} // namespace
