// The shipped game's interface read back from its window: the status panel
// and the frame rate show as text in the font the game renders them with,
// and tab hides and shows the panel.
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

} // namespace
