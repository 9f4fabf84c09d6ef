// The real game steered by keys through the X server: the camera follows the
// walking player, p pauses and resumes the world, F12 saves the shown frame
// as the next free screenshot, opaque at night too, and Esc ends the game.
#include "Colour.h"
#include "GameFolder.h"
#include "GameProcess.h"
#include "KeyInput.h"
#include "TextMatch.h"

#include <png.h>
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const Colour playerColour = {230, 30, 210};
const Colour plantColour = {30, 210, 230};
const Colour groundColour = {40, 160, 40};

const char* const worldConfig =
    "tiles = { [\"1\"] = { name = \"1\", image = \"ground.png\", passability = 1 } }\n"
    "bindings = { game = { keys = { d = 'right', p = 'pause', f12 = 'screenshot', esc = 'exit' } } }\n";

// The player walks 200 pixels a second; the plant stands still 150 pixels to its right.
const char* const unitDefinitions = R"(
entity = { walker = { meeting = 1, name = "walker", image = "player.png", width = 64, height = 64,
                      imagecols = 2, imagerows = 1, hp = 10, speed = 200, damage = 1,
                      animation = { right = { 0, 1 } } } }
plant = { bush = { meeting = 1, name = "bush", image = "plant.png", width = 64, height = 64,
                   imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
)";

const char* const unitScript = "LoadAllConfigs('units')\n"
                               "SetCameraTarget(CreateUnit(1, 0, 0))\n"
                               "CreateUnit(3, 150, 0)\n";

// Settings as in GameFolder::writeMinimalGame.
void writeGame(const GameFolder& folder, const std::string& settings = "")
{
    folder.writeMinimalGame(settings);
    folder.writeImage("data/images/player.png", 128, 64, playerColour);
    folder.writeImage("data/images/plant.png", 128, 64, plantColour);
    folder.writeTileImage("data/images/ground.png", 64, groundColour);
    folder.write("data/defs/world.config", worldConfig);
    folder.write("data/defs/creatures.units", unitDefinitions);
    folder.write("data/scripts/init.lua", unitScript);
}

// The mean x of the plant's pixels on the middle row band; -1 without any.
double plantColumn(const RgbImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = picture.height / 2 - 8; y < picture.height / 2 + 8; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (near(picture.at(x, y), plantColour)) {
                sum += x;
                ++count;
            }
    return count ? sum / count : -1;
}

// The shipped label "paused", in the middle below the top edge.
bool showsPaused(const RgbImage& picture)
{
    return findText(picture, interfaceFont(20), "Paused", {300, 100, 200, 50}).found();
}

// A PNG file read back as rows of red, green, blue and alpha bytes.
struct RgbaFile {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

bool readRgba(const std::string& path, RgbaFile* file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    file->pixels.resize(PNG_IMAGE_SIZE(image));
    file->width = static_cast<int>(image.width);
    file->height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, file->pixels.data(), 0, nullptr) != 0;
}

int seeThroughPixels(const RgbaFile& file)
{
    int count = 0;
    for (std::size_t i = 3; i < file.pixels.size(); i += 4)
        count += file.pixels[i] != 255;
    return count;
}

// The game of writeGame, started by each test and ended with Esc.
class LifeKeys : public ::testing::Test {
protected:
    void SetUp() override { writeGame(folder); }

    void startGame()
    {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    }

    // Esc ends the game with exit code 0.
    void exitWithEscape()
    {
        ASSERT_TRUE(sendKeys(game, "key", "Escape"));
        ASSERT_TRUE(game.waitForExit()) << game.report();
        EXPECT_EQ(game.exitCode(), 0) << game.report();
    }

    // Presses F12 and waits until the game has written the screenshot, which
    // must be opaque whatever the frame buffer's alpha: a viewer shows it as
    // the window looked.
    void saveScreenshot(const std::string& name, RgbaFile* shot)
    {
        ASSERT_TRUE(sendKeys(game, "key", "F12"));
        bool read = false;
        for (int tries = 0; tries < 100 && !(read = readRgba(folder.path() + "/" + name, shot)); ++tries)
            ASSERT_TRUE(game.keepsRunningFor(100)) << game.report();
        ASSERT_TRUE(read) << "no complete " << name << "\n" << game.report();
        EXPECT_EQ(seeThroughPixels(*shot), 0) << "pixels not opaque in " << name;
    }

    GameFolder folder;
    GameProcess game{folder.path()};
};

TEST_F(LifeKeys, HoldingDWalksThePlayerAndTheViewFollows)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    waitBeforeKeys();

    RgbImage before;
    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return plantColumn(p) > 500; }, &before))
        << game.report();
    ASSERT_TRUE(sendKeys(game, "keydown", "d"));
    ASSERT_TRUE(game.keepsRunningFor(500));
    ASSERT_TRUE(sendKeys(game, "keyup", "d"));
    RgbImage after;
    EXPECT_TRUE(game.waitForPicture(
        [&before](const RgbImage& p) { return plantColumn(p) >= 0 && plantColumn(p) < plantColumn(before) - 30; },
        &after))
        << "the view follows the player to the right: " << plantColumn(before) << " -> " << plantColumn(after);

    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
}

// The player walks on while the walking key is held; only the pause stops it.
// Whether the view stands still is asked of a grab a second after the
// pause took hold (any grab that another window does not spoil will do): a
// world that went on moving would have carried the plant away for good.
TEST_F(LifeKeys, PPausesTheWorldUnderItsLabelAndResumingWalksOn)
{
    folder.copyFromSource("data/defs/interface.defs");
    folder.write("data/scripts/init.lua", "LoadAllConfigs('units')\n"
                                          "SetCameraTarget(CreateUnit(1, 0, 0))\n"
                                          "CreateUnit(3, 300, 0)\n"
                                          "LoadAllConfigs('defs')\n"
                                          "LoadWidget('paused')\n");
    ASSERT_NO_FATAL_FAILURE(startGame());
    waitBeforeKeys();
    RgbImage picture;
    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return plantColumn(p) > 650; }, &picture))
        << game.report();
    EXPECT_FALSE(showsPaused(picture)) << "the label is hidden while the game runs";
    const double start = plantColumn(picture);
    const auto walkedLeftOf = [](double column) {
        return [column](const RgbImage& p) { return plantColumn(p) >= 0 && plantColumn(p) < column - 30; };
    };
    ASSERT_TRUE(sendKeys(game, "keydown", "d"));
    ASSERT_TRUE(game.waitForPicture(walkedLeftOf(start), &picture)) << "walking before the pause";

    ASSERT_TRUE(sendKeys(game, "key", "p"));
    ASSERT_TRUE(game.waitForPicture(showsPaused, &picture)) << "the label shows while paused";
    // The view takes one frame to catch up with where the player stopped.
    ASSERT_TRUE(game.keepsRunningFor(200));
    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return showsPaused(p) && plantColumn(p) >= 0; }, &picture));
    const double paused = plantColumn(picture);
    ASSERT_TRUE(game.keepsRunningFor(1000));
    ASSERT_TRUE(game.waitForPicture(
        [paused](const RgbImage& p) { return showsPaused(p) && std::abs(plantColumn(p) - paused) < 1; }, &picture))
        << "a second into the pause the plant stands at " << paused << "; last seen at " << plantColumn(picture);

    ASSERT_TRUE(sendKeys(game, "key", "p"));
    // The server repeats a held key; on a busy machine SDL may take a repeat
    // for a release during the pause, which stops the walk as designed. A
    // press after resuming walks on either way.
    ASSERT_TRUE(game.waitForPicture([](const RgbImage& p) { return !showsPaused(p); }, &picture));
    ASSERT_TRUE(sendKeys(game, "keyup", "d"));
    ASSERT_TRUE(sendKeys(game, "keydown", "d"));
    EXPECT_TRUE(game.waitForPicture([&](const RgbImage& p) { return walkedLeftOf(paused)(p); }, &picture))
        << "resumed, the world moves on";
    ASSERT_TRUE(sendKeys(game, "keyup", "d"));
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
}

// Nothing moves in this world, so the saved frame equals what the window
// shows. (Keys are not held here: SDL reads the server's real key state
// when the pointer crosses into its window, as it does when windows of
// tests side by side are raised over each other, finds a synthetic held key
// up and then ignores its release.)
TEST_F(LifeKeys, F12SavesTheShownFrameAsTheNextFreeScreenshot)
{
    folder.write("screenshot001.png", "kept");
    ASSERT_NO_FATAL_FAILURE(startGame());
    waitBeforeKeys();
    RgbaFile shot;
    ASSERT_NO_FATAL_FAILURE(saveScreenshot("screenshot002.png", &shot));
    // The grab is retried: without a window manager the windows of games
    // run side by side overlap, and one on top spoils a grab.
    int differing = -1;
    RgbImage shown;
    EXPECT_TRUE(game.waitForPicture(
        [&](const RgbImage& picture) {
            if (picture.width != shot.width || picture.height != shot.height)
                return false;
            differing = 0;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x) {
                    const unsigned char* file = shot.at(x, y);
                    differing += !near(picture.at(x, y), {file[0], file[1], file[2]});
                }
            return differing == 0;
        },
        &shown))
        << differing << " pixels unlike the window grab";

    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
    std::ifstream kept(folder.path() + "/screenshot001.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

// Under the night's shade blending leaves the frame buffer's alpha at about
// 0.75; the file is opaque all the same, and as dark as the window. A day of
// ten seconds, begun at 10 o'clock, reaches midnight after five.
TEST_F(LifeKeys, AScreenshotAtNightIsOpaqueAndDark)
{
    writeGame(folder, "day_length = 1,\n");
    ASSERT_NO_FATAL_FAILURE(startGame());
    waitBeforeKeys();
    // Ground left of the player in the middle of the window.
    const int groundX = 300;
    const int groundY = 300;
    const Colour midnightGround = {20, 80, 20};
    RgbImage night;
    ASSERT_TRUE(game.waitForPicture([&](const RgbImage& p) { return near(p.at(groundX, groundY), midnightGround); },
                                    &night))
        << game.report();
    RgbaFile shot;
    ASSERT_NO_FATAL_FAILURE(saveScreenshot("screenshot001.png", &shot));
    const unsigned char* ground = shot.at(groundX, groundY);
    EXPECT_LT(ground[1], 140) << "the night's shade";
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
}

// Removing the working folder under the running game makes every file
// creation there fail, for the superuser too.
TEST_F(LifeKeys, AScreenshotThatCannotBeWrittenGivesAMessageAndTheGameGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    std::error_code failure;
    std::filesystem::remove_all(folder.path(), failure);
    ASSERT_FALSE(failure) << failure.message();
    waitBeforeKeys();
    ASSERT_TRUE(sendKeys(game, "key", "F12"));
    EXPECT_TRUE(game.keepsRunningFor(1000)) << game.report();
    ASSERT_NO_FATAL_FAILURE(exitWithEscape());
    EXPECT_NE(game.errors().find("fopen error: No such file or directory"), std::string::npos) << game.report();
}

} // namespace
