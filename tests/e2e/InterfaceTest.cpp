// The shipped game's interface read back from its window: the status panel
// and the frame rate show as text in the font the game renders them with,
// and tab hides and shows the panel.
#include "GameFolder.h"
#include "GameProcess.h"
#include "KeyInput.h"
#include "TextMatch.h"

#include <gtest/gtest.h>

namespace {

// The panel's place in the top left corner and the frame rate's in the top
// right, as the shipped widget configs put them.
const Area panelArea = {10, 10, 220, 124};
const Area cornerArea = {560, 0, 240, 40};

struct ShownText {
    const char* text;
    int fontSize;
    Area area;
};

// Texts that stay the same while the player's creature stands still (and
// until the first night); the frame rate's number changes, so only its label is looked for.
const ShownText panelTexts[] = {
    {"HP 100/100", 9, panelArea},
    {"Food 100/100", 9, panelArea},
    {"Exp 20/200", 9, panelArea},
    {"Level 1", 9, panelArea},
    {"Kills 0", 9, panelArea},
    {"Days 0", 9, panelArea},
};
const ShownText frameRateLabel = {"FPS ", 11, cornerArea};

TextMatch look(const RgbImage& picture, const ShownText& shown)
{
    return findText(picture, interfaceFont(shown.fontSize), shown.text, shown.area);
}

bool showsPanel(const RgbImage& picture)
{
    return look(picture, panelTexts[1]).found();
}

class ShippedInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.link("data", std::string(PELLAMORE_SOURCE_DIR) + "/data");
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    }

    void TearDown() override
    {
        ASSERT_TRUE(game.stop()) << game.report();
        EXPECT_EQ(game.exitCode(), 0) << game.report();
    }

    GameFolder folder;
    GameProcess game{folder.path()};
    RgbImage picture;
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
    EXPECT_TRUE(game.waitForPicture([](const RgbImage& p) { return !showsPanel(p); }, &picture))
        << "hidden by the first tab";
    ASSERT_TRUE(sendKeys(game, "key", "Tab"));
    EXPECT_TRUE(game.waitForPicture(showsPanel, &picture)) << "shown again by the second tab";
}

} // namespace
