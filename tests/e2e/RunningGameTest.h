#pragma once

#include "GameFolder.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

// A test of one run of the game in its own folder: the test starts it, and
// the run must end cleanly on SIGTERM with exit code 0.
class RunningGameTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ASSERT_TRUE(game.stop()) << game.report();
        EXPECT_EQ(game.exitCode(), 0) << game.report();
    }

    GameFolder folder;
    GameProcess game{folder.path()};
    RgbImage picture;
};
