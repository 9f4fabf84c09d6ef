// The shipped game's interface read back from its window: the status panel
// and the frame rate show as text in the font the game renders them with,
// tab hides and shows the panel, and F1 the help panel with the keys as the
// data binds them.
#include "Files.h"
#include "GameFolder.h"
#include "GameProcess.h"
#include "RunningGameTest.h"
#include "KeyInput.h"
#include "ShippedPanel.h"

#include <gtest/gtest.h>

namespace {

// The frame rate's place in the top right corner.
const Area cornerArea = {560, 0, 240, 40};

struct ShownText {
    const char* text;
    int fontSize;
    Area area;
};

// Texts that stay the same while the player's creature stands still (and
// until the first night); the frame rate's number changes, so only its label is looked for.
const ShownText panelTexts[] = {
    {"HP 100/100", 9, shippedPanel::hpRow},
    {"Food 100/100", 9, shippedPanel::fedRow},
    {"Exp 20/200", 9, shippedPanel::expRow},
    {"Level 1", 9, shippedPanel::numberRow},
    {"Kills 0", 9, shippedPanel::numberRow},
    {"Days 0", 9, shippedPanel::numberRow},
};
const ShownText frameRateLabel = {"FPS ", 11, cornerArea};

TextMatch look(const RgbImage& picture, const ShownText& shown)
{
    return findText(picture, interfaceFont(shown.fontSize), shown.text, shown.area);
}

bool showsPanel(const RgbImage& picture)
{
    return look(picture, panelTexts[0]).found();
}

class ShippedInterface : public RunningGameTest {
protected:
    void SetUp() override
    {
        folder.link("data", std::string(PELLAMORE_SOURCE_DIR) + "/data");
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    }
};

TEST_F(ShippedInterface, ThePanelAndTheFrameRateShowReadableText)
{
    ASSERT_TRUE(game.waitForPicture(showsPanel, &picture)) << game.report();
    for (const ShownText& shown : panelTexts) {
        const TextMatch match = look(picture, shown);
        EXPECT_TRUE(match.found()) << shown.text << ": ink " << match.inkShare << ", clear " << match.clearShare
                                   << " at " << match.x << "," << match.y;
        EXPECT_LT(match.background, 128) << shown.text << " lies on a dark background";
    }
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return look(p, frameRateLabel).found(); }, &picture))
        << "the frame rate's label: best ink " << look(picture, frameRateLabel).inkShare << ", clear "
        << look(picture, frameRateLabel).clearShare;
}

TEST_F(ShippedInterface, TabHidesThePanelAndShowsItAgain)
{
    ASSERT_TRUE(game.waitForPicture(showsPanel, &picture)) << game.report();
    waitBeforeKeys();
    ASSERT_TRUE(sendKeys(game, "key", "Tab"));
    // The frame-rate label stays, so a grab another window spoiled does not count.
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return !showsPanel(p) && look(p, frameRateLabel).found(); },
                                    &picture))
        << "hidden by the first tab";
    ASSERT_TRUE(sendKeys(game, "key", "Tab"));
    EXPECT_TRUE(game.waitForPicture(showsPanel, &picture)) << "shown again by the second tab";
}

// Attack moved from space to k in a copy of the shipped data: the help panel
// in the middle of the window lists the keys as loaded. Its line of attack is
// the sixth.
const ShownText reboundAttack = {"attack: k, joy1", 9, {285, 265, 200, 45}};

bool showsReboundAttack(const RgbImage& picture)
{
    return look(picture, reboundAttack).found();
}

class ReboundHelp : public RunningGameTest {
protected:
    void SetUp() override
    {
        folder.link("data/images", std::string(PELLAMORE_SOURCE_DIR) + "/data/images");
        folder.link("data/scripts", std::string(PELLAMORE_SOURCE_DIR) + "/data/scripts");
        for (const char* file : {"hero.player", "interface.defs", "units.defs", "world.defs"})
            folder.copyFromSource(std::string("data/defs/") + file);
        std::string settings;
        ASSERT_TRUE(testfiles::readSourceFile("data/defs/general.config", &settings));
        const std::string attack = "space = \"attack\"";
        const std::size_t at = settings.find(attack);
        ASSERT_NE(at, std::string::npos);
        folder.write("data/defs/general.config", settings.replace(at, attack.size(), "k = \"attack\""));
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    }
};

// Fullscreen and back is switched within a moment, so that the window
// covering the whole screen hides the windows of tests running beside this
// one only briefly; the game must go on drawing after it. (The two presses
// are apart: SDL takes a release followed at once by a press of the same key
// for a key repeat and drops both.)
TEST_F(ReboundHelp, F1ListsTheKeysAsBoundAndF11SwitchesFullscreenAndBack)
{
    ASSERT_TRUE(game.waitForPicture(showsPanel, &picture)) << game.report();
    EXPECT_FALSE(showsReboundAttack(picture)) << "the help starts hidden";
    waitBeforeKeys();
    ASSERT_TRUE(sendKeys(game, "key", "F1"));
    EXPECT_TRUE(game.waitForPicture(showsReboundAttack, &picture))
        << "best ink " << look(picture, reboundAttack).inkShare << ", clear " << look(picture, reboundAttack).clearShare;
    ASSERT_TRUE(sendKeys(game, "key", "F11"));
    ASSERT_TRUE(game.keepsRunningFor(300)) << game.report();
    ASSERT_TRUE(sendKeys(game, "key", "F11"));
    EXPECT_TRUE(game.waitForPicture(showsReboundAttack, &picture)) << "drawn in the window again";
    ASSERT_TRUE(sendKeys(game, "key", "F1"));
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return showsPanel(p) && !showsReboundAttack(p); },
                                    &picture))
        << "hidden by the second F1";
}

} // namespace
