// The picture read from the game's window (as the play command leaves it when
// there is no display) shows what the game draws.
#include "GameFolder.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

// Xlib comes after GoogleTest, whose headers its macros would break.
#include "WindowGrab.h"

#include <chrono>
#include <thread>

namespace {

// Red ground, whatever share of it the night shade darkens; the dark green
// background does not pass.
bool isGround(const unsigned char* pixel)
{
    return pixel[0] > 40 && pixel[0] >= 3 * (pixel[1] + 1) && pixel[0] >= 3 * (pixel[2] + 1);
}

double groundShare(const RgbImage& picture)
{
    int ground = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ground += isGround(picture.at(x, y));
    return static_cast<double>(ground) / (picture.width * picture.height);
}

TEST(WindowPicture, ShowsTheMapTheGameDraws)
{
    GameFolder folder;
    folder.writeMinimalGame();
    folder.writeImage("data/images/red.png", 64, 64, {230, 20, 20});
    folder.write("data/defs/tiles.config",
                 "tiles = { [\"1\"] = { name = \"1\", image = \"red.png\", passability = 1 } }\n");
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();

    // Windows of tests running beside this one may cover the game's window,
    // and a covered part reads as undefined: raise it and give it time to
    // draw before each look.
    RgbImage picture;
    double share = 0;
    for (int attempt = 0; attempt < 50 && share < 0.1 && game.running(); ++attempt) {
        XRaiseWindow(game.display(), game.window());
        XSync(game.display(), False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (grabWindow(game.display(), game.window(), &picture))
            share = groundShare(picture);
    }
    EXPECT_EQ(picture.width, 800);
    EXPECT_EQ(picture.height, 600);
    EXPECT_GE(share, 0.1) << game.report();
    ASSERT_TRUE(game.stop()) << game.report();
    EXPECT_EQ(game.exitCode(), 0) << game.report();
}

} // namespace
