// A game whose window is unmapped (minimised) handles only its events, and
// must not keep a processor core busy doing so.
#include "RunningGameTest.h"

#include <X11/Xlib.h>

namespace {

using InactiveLoop = RunningGameTest;

TEST_F(InactiveLoop, AnUnmappedWindowLeavesTheProcessorAlmostIdle)
{
    folder.writeMinimalGame();
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    XUnmapWindow(game.display(), game.window());
    XSync(game.display(), False);
    ASSERT_TRUE(game.keepsRunningFor(500)) << game.report();

    const double before = game.processorSeconds();
    ASSERT_TRUE(game.keepsRunningFor(2000)) << game.report();
    const double used = game.processorSeconds() - before;
    ASSERT_GE(before, 0.0);
    // A loop that polls without pausing uses the whole two seconds.
    EXPECT_LT(used, 0.4) << "processor seconds used in two seconds while unmapped\n" << game.report();
}

} // namespace
