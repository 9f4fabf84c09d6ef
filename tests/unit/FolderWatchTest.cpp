// The watch of the configs folder, and the quiet time a reload waits for
// after the last change an editor makes.

#include "ScratchFolder.h"
#include "core/FolderWatch.h"
#include "core/QuietTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

struct FolderChange {
    const char* name;
    std::function<void(const ScratchFolder&)> change;
};

// Each change the game must see, made in a watched folder that holds a.config.
TEST(FolderWatch, TellsOfEveryKindOfChangeOnce)
{
    const FolderChange changes[] = {
        {"a file written", [](const ScratchFolder& folder) { folder.write("defs/a.config", "x = 2"); }},
        {"a file made", [](const ScratchFolder& folder) { folder.write("defs/b.config", "x = 1"); }},
        {"a file moved in",
         [](const ScratchFolder& folder) {
             folder.write("elsewhere.config", "x = 3");
             ASSERT_EQ(std::rename(folder.full("elsewhere.config").c_str(), folder.full("defs/c.config").c_str()), 0);
         }},
        {"a file removed",
         [](const ScratchFolder& folder) { ASSERT_EQ(std::remove(folder.full("defs/a.config").c_str()), 0); }},
    };
    for (const FolderChange& change : changes) {
        SCOPED_TRACE(change.name);
        ScratchFolder folder;
        folder.write("defs/a.config", "x = 1");
        FolderWatch watch;
        ASSERT_TRUE(watch.watch(folder.full("defs")));
        EXPECT_FALSE(watch.changed()) << "nothing yet";
        change.change(folder);
        EXPECT_TRUE(watch.changed());
        EXPECT_FALSE(watch.changed()) << "told once";
    }
}

TEST(FolderWatch, AMissingFolderCannotBeWatchedAndAStoppedWatchIsStill)
{
    ScratchFolder folder;
    FolderWatch watch;
    EXPECT_FALSE(watch.watch(folder.full("none")));
    EXPECT_FALSE(watch.watching());
    EXPECT_FALSE(watch.changed());

    folder.makeFolder("defs");
    ASSERT_TRUE(watch.watch(folder.full("defs")));
    watch.stop();
    folder.write("defs/a.config", "x = 1");
    EXPECT_FALSE(watch.changed());
}

TEST(QuietTime, IsDueOnceAfterTheLastOfARunOfChanges)
{
    QuietTime quiet(150);
    EXPECT_FALSE(quiet.due(1000)) << "no change, nothing due";
    // An editor saving in steps: each change starts the wait again.
    quiet.changed(1000);
    quiet.changed(1100);
    EXPECT_FALSE(quiet.due(1200));
    quiet.changed(1200);
    EXPECT_FALSE(quiet.due(1349));
    EXPECT_TRUE(quiet.due(1350));
    EXPECT_FALSE(quiet.due(2000)) << "once for the run";
    // Across the wrap of the tick count.
    quiet.changed(0xFFFFFFF0u);
    EXPECT_FALSE(quiet.due(100));
    EXPECT_TRUE(quiet.due(140));
}

} // namespace
