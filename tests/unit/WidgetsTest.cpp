// Widgets, text and bar widgets and their loader: placement, depth,
// visibility, bound values and their texts, bars, ids and lookups.

#include "UnitTestSupport.h"
#include "WidgetChain.h"

#include "interface/BarWidget.h"
#include "interface/Interface.h"
#include "interface/WidgetTreeWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each entry's key is what a load or a "children" list refers to, while its name field is what a
// lookup by name compares. The two differ on purpose for grandchild and second, which are both
// named "same". The loop pair names its own ancestors, and huge and garish hold values out of
// range.
const char* const widgetConfigs = R"(
widget = {
    right = { type = 1, name = "right", align = 3, x = -10, width = 100, height = 10 },
    top = { type = 1, name = "top", y = 20, width = 10, height = 30 },
    bottom = { type = 1, name = "bottom", valign = 3, y = 20, width = 10, height = 30 },
    middle = { type = 1, name = "middle", valign = 2, y = 30, width = 10, height = 30 },
    parent = { type = 1, name = "parent", depth = 5, width = 300, height = 200, children = { "child", "second" } },
    child = { type = 2, name = "child", depth = 2, font = "DejaVuSans", fontsize = 12, children = { "grandchild" } },
    grandchild = { type = 2, name = "same", font = "DejaVuSans", fontsize = 12 },
    second = { type = 2, name = "same", font = "DejaVuSans", fontsize = 12 },
    value = { type = 2, name = "value", text = "Level ", font = "DejaVuSans", fontsize = 12,
              fontcolor = { 255, 0, 0 } },
    wide = { type = 2, name = "wide", width = 200, textalign = 3, font = "DejaVuSans", fontsize = 12,
             fontcolor = { 255, 0 } },
    bar = { type = 3, name = "bar", width = 120, height = 20, barwidth = 100, barheight = 8,
            font = "DejaVuSans", fontsize = 12, barcolor = { 10, 200, 30 } },
    floored = { type = 3, name = "floored", width = 120, height = 20, barwidth = 100, barheight = 8,
                font = "DejaVuSans", fontsize = 12, minvalue = 0 },
    flooredtext = { type = 2, name = "flooredtext", font = "DejaVuSans", fontsize = 12, minvalue = -2 },
    huge = { type = 2, name = "huge", font = "DejaVuSans", fontsize = 1000 },
    garish = { type = 3, name = "garish", width = 120, height = 20, font = "DejaVuSans", fontsize = 12,
               fontcolor = { 256, -1, 1/0 }, barcolor = { -1e9, 128, 300 } },
    loop = { type = 1, name = "loop", children = { "loopchild", "top" } },
    loopchild = { type = 1, name = "loopchild", children = { "loop", "loopchild" } },
}
)";

// Every test gets a fresh fixture, so its Interface starts without widgets. The configs are loaded
// into the shared config store in SetUp, and the tests then build widgets from them by key.
class WidgetsTest : public UnitFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the settings and the config file build on it. The load
        // has to print nothing, so a broken config text stops the test here and not in some later
        // expectation.
        UnitFixture::SetUp();
        settings.fonts_path = "/usr/share/fonts/truetype/dejavu/";
        settings.widgets_z = 5;
        folder.write("widgets.defs", widgetConfigs);
        ASSERT_EQ(printed([] { config()->loadConfig("widgets.defs"); }), "");
    }

    void TearDown() override
    {
        // The widgets member is destroyed only after TearDown has returned, so its widgets are
        // deleted here while the base fixture is still up.
        widgets.deleteWidgets();
        UnitFixture::TearDown();
    }

    // Loads a widget while capturing what is printed. A null result is recorded as a failure with
    // the key, but it is still returned, because a gtest ASSERT cannot be used in a function that
    // returns a value.
    Widget* load(const std::string& name)
    {
        Widget* widget = nullptr;
        printed([&] { widget = widgets.loadWidget(name); });
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A unit whose parameter "v" a widget can show.
    Unit* holder(float v)
    {
        Unit* unit = make(8);
        unit->setParam("v", v);
        return unit;
    }

    Interface widgets;
};

TEST_F(WidgetsTest, WidgetsArePlacedAgainstTheWindowOrTheirParent)
{
    // The expected numbers fit a window of 800 by 600 with y counted upwards. Right alignment
    // gives 800 - 100 - 10 = 690, and the default top alignment gives 600 - 30 - 20 = 550. For the
    // bottom, y = 20 lowers a widget of height 30 from 30 to 10.
    EXPECT_FLOAT_EQ(load("right")->absoluteX(), 690);
    EXPECT_FLOAT_EQ(load("top")->absoluteY(), 550);
    EXPECT_FLOAT_EQ(load("bottom")->absoluteY(), 10);
    // Middle alignment leaves the bottom edge half a height above the middle:
    // y = height centres the widget.
    EXPECT_FLOAT_EQ(load("middle")->absoluteY(), 285);

    // The child is laid out against its parent's box and not the window. It has no text and so no
    // height, which puts its y at the parent's top edge, 200 above the parent's own y.
    Widget* parent = load("parent");
    const Widget* child = parent->childAt(0);
    EXPECT_FLOAT_EQ(parent->ownDepth(), 0.5f);
    EXPECT_NEAR(child->ownDepth(), 0.8f, 1e-6);
    EXPECT_EQ(child->parentWidget(), parent);
    EXPECT_FLOAT_EQ(child->absoluteY(), parent->absoluteY() + 200);

    // White background for type 1 without a picture, none for a text widget.
    ASSERT_NE(parent->backgroundSprite(), nullptr);
    EXPECT_EQ(parent->backgroundSprite()->image, nullptr);
    // A sum of 510 is reached only when red and blue are both 255.
    EXPECT_EQ(parent->backgroundSprite()->color->red + parent->backgroundSprite()->color->blue, 510);
    EXPECT_EQ(child->backgroundSprite(), nullptr);

    // A width of -1 leaves the width as it is, so only the height changes, and the background
    // sprite has to follow it.
    parent->resize(-1, 40);
    EXPECT_EQ(parent->widgetWidth(), 300);
    EXPECT_EQ(parent->widgetHeight(), 40);
    EXPECT_FLOAT_EQ(parent->backgroundSprite()->height, 40);
}

TEST_F(WidgetsTest, ToggleFlipsEveryWidgetsOwnStateAndItsSprites)
{
    Widget* parent = load("parent");
    auto* child = dynamic_cast<TextWidget*>(parent->childAt(0));
    ASSERT_NE(child, nullptr);
    // Toggling flips each widget below as well, and does not copy the parent's state down. The
    // child is hidden first, so the parent's toggle hides the parent and shows the child again.
    child->toggle();
    parent->toggle();
    EXPECT_FALSE(parent->isVisible());
    EXPECT_FALSE(parent->backgroundSprite()->visible);
    EXPECT_TRUE(child->isVisible()) << "hidden before, so shown now";
    EXPECT_TRUE(child->valuePicture()->visible);
    // Undoing both toggles brings the whole tree back. The parent's toggle shows parent and second
    // but hides child and grandchild, and the child's toggle then shows those two.
    parent->toggle();
    child->toggle();
    for (const Widget* widget : {parent, parent->childAt(0), parent->childAt(0)->childAt(0), parent->childAt(1)})
        EXPECT_TRUE(widget->isVisible()) << widget->name();
    // Toggling by name reports whether such a widget was found.
    EXPECT_TRUE(widgets.toggleWidget("parent"));
    EXPECT_FALSE(parent->isVisible());
    EXPECT_FALSE(widgets.toggleWidget("nosuch"));
}

TEST_F(WidgetsTest, LoaderHandsOutIdsInOrderAndFindsTheFirstOfAName)
{
    Widget* parent = load("parent");
    // Ids follow a depth-first load: a widget, then its first child with everything below it, then
    // the next child. That is why grandchild comes before second although it is one level deeper.
    const unsigned first = parent->id();
    ASSERT_EQ(parent->childCount(), 2u);
    const Widget* grandchild = parent->childAt(0)->childAt(0);
    EXPECT_EQ(parent->childAt(0)->id(), first + 1);
    EXPECT_EQ(grandchild->id(), first + 2);
    EXPECT_EQ(parent->childAt(1)->id(), first + 3);
    EXPECT_EQ(widgets.getWidgetById(first), parent);
    // Id 0 belongs to no widget, and first + 4 has not been handed out yet. Both lookups give
    // null.
    EXPECT_EQ(widgets.getWidgetById(0), nullptr);
    EXPECT_EQ(widgets.getWidgetById(first + 4), nullptr);
    // Both grandchild and second carry this name; the one loaded first is returned.
    EXPECT_EQ(widgets.getWidgetByName("same"), grandchild);

    // Loading the same config again builds a second, separate tree of four widgets, so the ids go
    // on from first + 4 and the count becomes 8.
    Widget* again = load("parent");
    EXPECT_NE(again, parent);
    EXPECT_EQ(again->id(), first + 4);
    EXPECT_EQ(widgets.widgetCount(), 8u);

    // A config that is missing still gives an empty element.
    Widget* empty = load("nosuch");
    EXPECT_EQ(empty->type(), 0);
    EXPECT_EQ(empty->name(), "");
}

TEST_F(WidgetsTest, ChildrenNamingTheirAncestorsAreSkippedWithAMessage)
{
    // The entry loopchild names its parent and itself. Both are refused with a message of their
    // own, which leaves it without children, while loading goes on with top, the next child of
    // loop.
    Widget* loop = nullptr;
    const std::string output = printed([&] { loop = widgets.loadWidget("loop"); });
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(output.find("3: Widget loopchild names loop in its \"children\""), std::string::npos) << output;
    EXPECT_NE(output.find("3: Widget loopchild names loopchild in its \"children\""), std::string::npos) << output;
    ASSERT_EQ(loop->childCount(), 2u);
    EXPECT_EQ(loop->childAt(0)->childCount(), 0u);
    EXPECT_EQ(loop->childAt(1)->name(), "top") << "the rest of the list is loaded";
}

// The widgets made before a limit stopped the load keep their ids in loading
// order, and each hangs under its parent.
TEST_F(WidgetsTest, ALoadStopsAtTheDeepestLevelAndAtTheWidgetBoundWithEveryWidgetAttached)
{
    // The chain has one widget per level and 70 levels, so it meets the depth limit first, with 64
    // widgets made. The tree has two children per widget and 15 levels, which would make 32767
    // widgets, so it meets the widget bound at a depth that is still allowed.
    folder.write("chain.defs", widgetChain("c", 70, 1));
    folder.write("tree.defs", widgetChain("t", 15, 2));
    ASSERT_EQ(printed([] {
                  config()->loadConfig("chain.defs");
                  config()->loadConfig("tree.defs");
              }),
              "");
    const struct {
        const char* root;
        std::size_t made;
        const char* message;
    } cases[] = {
        {"c1", WidgetLimits::maximumDepth,
         "3: Widget c64 is 64 levels deep in the tree of c1; its \"children\" are not loaded.\n"},
        {"t1", WidgetLimits::maximumWidgets,
         "3: Widget t13 names t14 in its \"children\", but the tree of t1 already has 10000 widgets; no more of it "
         "is loaded.\n"},
    };
    for (const auto& c : cases) {
        // The widgets of the first case are still there during the second, so what a load made is
        // counted as a difference.
        const std::size_t before = widgets.widgetCount();
        Widget* root = nullptr;
        const std::string output = printed([&] { root = widgets.loadWidget(c.root); });
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(widgets.widgetCount() - before, c.made);
        // The message is cut out from its "3: " up to and including the line end, so other output
        // around it does not matter. A second "3: " further on would mean that the stop was
        // reported again on the way back up.
        const std::size_t message = output.find("3: ");
        EXPECT_EQ(output.substr(message, output.find('\n', message) + 1 - message), c.message);
        EXPECT_EQ(output.find("3: ", message + 1), std::string::npos) << "one message only";
        std::size_t attached = 0;
        // The ids of one load are consecutive and start at the root's. A parent is made before its
        // children, so its id has to be the lower one.
        for (unsigned id = root->id(); id < root->id() + c.made; ++id) {
            const Widget* widget = widgets.getWidgetById(id);
            ASSERT_NE(widget, nullptr);
            attached += widget->childCount();
            if (widget != root) {
                ASSERT_NE(widget->parentWidget(), nullptr) << id;
                EXPECT_LT(widget->parentWidget()->id(), id);
            }
        }
        // Each widget but the root is the child of exactly one other, so the child counts add up
        // to one less than the widgets made.
        EXPECT_EQ(attached, c.made - 1);
    }
}

TEST_F(WidgetsTest, ATextWidgetShowsItsBoundValueAsAWholeNumber)
{
    auto* widget = dynamic_cast<TextWidget*>(load("value"));
    ASSERT_NE(widget, nullptr);
    Unit* unit = holder(42.6f);
    // Binding fails for a parameter the unit lacks, for an id no unit has, and for id 0. The last
    // attempt comes after a successful binding, and the loop below shows that the earlier binding
    // still works.
    EXPECT_FALSE(widget->bindValue(unit->unitId(), "missing"));
    EXPECT_FALSE(widget->bindValue(unit->unitId() + 1, "v"));
    EXPECT_TRUE(widget->bindValue(unit->unitId(), "v"));
    EXPECT_FALSE(widget->bindValue(0, "v")) << "an earlier binding stays";
    const struct {
        float value;
        const char* text;
    } cases[] = {{42.6f, "43"}, {-3.2f, "-3"}, {123456789.0f, "123456792"}, {-1e10f, "-10000000000"}};
    // Values are rounded and not cut off: 42.6 shows as 43. A float near 123456789 can only hold
    // multiples of 8, hence 123456792. The last value is beyond a 32-bit integer and must still be
    // written in full.
    for (const auto& c : cases) {
        unit->setParam("v", c.value);
        widgets.updateWidgets();
        EXPECT_EQ(widget->shownText(), c.text);
    }

    // The widget grew to hold label and value; the texts are red.
    const Sprite* label = widget->labelPicture();
    const Sprite* value = widget->valuePicture();
    ASSERT_NE(label, nullptr);
    // This config gives no width, so the widget takes that of its contents, with the value
    // starting where the label ends.
    EXPECT_EQ(widget->widgetWidth(), static_cast<int>(label->width + value->width));
    EXPECT_FLOAT_EQ(value->x, label->x + label->width);
    EXPECT_EQ(value->color->red, 255);
    EXPECT_EQ(value->color->green, 0);
}

TEST_F(WidgetsTest, AMinvalueBoundsTheValueShownFromBelow)
{
    auto* bar = dynamic_cast<BarWidget*>(load("floored"));
    auto* text = dynamic_cast<TextWidget*>(load("flooredtext"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(text, nullptr);
    Unit* unit = holder(0);
    unit->setParam("max", 100);
    ASSERT_TRUE(bar->bindValue(unit->unitId(), "v"));
    ASSERT_TRUE(bar->bindMaximum(unit->unitId(), "max"));
    ASSERT_TRUE(text->bindValue(unit->unitId(), "v"));
    // The bar's floor is 0 and the text's is -2. The value -6 is raised to each floor. The value
    // -1.5 is below the bar's floor but above the text's, where it shows as -2 through rounding.
    // The value 30 passes unchanged.
    const struct {
        float value;
        const char* bar;
        const char* text;
    } cases[] = {{-6, "0/100", "-2"}, {-1.5f, "0/100", "-2"}, {30, "30/100", "30"}};
    for (const auto& c : cases) {
        unit->setParam("v", c.value);
        widgets.updateWidgets();
        EXPECT_EQ(bar->shownText(), c.bar) << c.value;
        EXPECT_EQ(text->shownText(), c.text) << c.value;
    }
}

TEST_F(WidgetsTest, AWideTextWidgetKeepsItsWidthAndAlignsRight)
{
    Widget* widget = load("wide");
    // The text is much narrower than the configured 200, so the widget keeps its width, and
    // textalign 3 puts the text's right edge on the widget's right edge.
    widget->setText("12");
    const auto* text = dynamic_cast<TextWidget*>(widget);
    EXPECT_EQ(widget->widgetWidth(), 200);
    EXPECT_FLOAT_EQ(text->valuePicture()->x + text->valuePicture()->width, widget->absoluteX() + 200);
    EXPECT_EQ(text->valuePicture()->color->red, 0) << "a two-element colour leaves the text black";
}

TEST_F(WidgetsTest, AFontSizeOutsideTheRangeIsRefusedWithTheWidgetsName)
{
    Widget* widget = nullptr;
    const std::string output = printed([&] { widget = widgets.loadWidget("huge"); });
    EXPECT_NE(output.find("3: Widget huge: font size 1000 is outside 1 to 999"), std::string::npos) << output;
    ASSERT_NE(widget, nullptr);
    // The refusal is reported once, at loading. Setting a text later is quiet, and the widget goes
    // on without a picture for it.
    EXPECT_EQ(printed([&] { widget->setText("text"); }), "");
    EXPECT_EQ(dynamic_cast<TextWidget*>(widget)->valuePicture()->image, nullptr);
}

// As a byte, 256 would wrap around to black.
TEST_F(WidgetsTest, ColourComponentsOutside0To255TakeTheNearerEndWithAMessage)
{
    BarWidget* bar = nullptr;
    const std::string output = printed([&] { bar = dynamic_cast<BarWidget*>(widgets.loadWidget("garish")); });
    ASSERT_NE(bar, nullptr);
    const Color& text = *bar->valuePicture()->color;
    const Color& fill = *bar->barPicture()->color;
    // The font colour { 256, -1, 1/0 } becomes 255, 0, 255, and the bar colour { -1e9, 128, 300 }
    // becomes 0, 128, 255. The 128 is in range and so has no message below, where the infinite
    // component is reported as 2147483647.
    EXPECT_EQ((std::vector<int>{text.red, text.green, text.blue}), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ((std::vector<int>{fill.red, fill.green, fill.blue}), (std::vector<int>{0, 128, 255}));
    EXPECT_NE(output.find("3: Config garish: fontcolor component 1 = 256 is outside 0 to 255; 255 is used.\n"
                          "3: Config garish: fontcolor component 2 = -1 is outside 0 to 255; 0 is used.\n"
                          "3: Config garish: fontcolor component 3 = 2147483647 is outside 0 to 255; 255 is used.\n"
                          "3: Config garish: barcolor component 1 = -1000000000 is outside 0 to 255; 0 is used.\n"
                          "3: Config garish: barcolor component 3 = 300 is outside 0 to 255; 255 is used.\n"),
              std::string::npos)
        << output;
}

// A reload of the data: each widget takes its config's new fields, and keeps
// its place in the tree, its binding, whether it is shown and its text.
TEST_F(WidgetsTest, AReloadGivesWidgetsTheirNewFieldsAndKeepsTheirState)
{
    Widget* parent = load("parent");
    auto* child = dynamic_cast<TextWidget*>(parent->childAt(0));
    auto* bar = dynamic_cast<BarWidget*>(load("bar"));
    ASSERT_TRUE(child && bar);
    child->setText("given");
    Unit* unit = holder(30);
    unit->setParam("max", 60);
    ASSERT_TRUE(bar->bindValue(unit->unitId(), "v"));
    ASSERT_TRUE(bar->bindMaximum(unit->unitId(), "max"));
    widgets.updateWidgets();
    // The parent is hidden before the reload, and its children with it, so that a reload which
    // simply built new, visible sprites would be noticed.
    parent->toggle();

    folder.write("changed.defs", R"(
widget = {
    parent = { extends = true, x = 40 },
    child = { extends = true, y = 15, fontcolor = { 0, 0, 255 } },
    bar = { extends = true, barwidth = 60, barcolor = { 200, 0, 0 } },
}
)");
    // Loading only changes the configs, with extends keeping the fields that are not given again.
    // The existing widgets take the new fields in reloadWidgets, which has to come afterwards.
    ASSERT_EQ(printed([] { config()->loadConfig("changed.defs"); }), "");
    printed([&] { widgets.reloadWidgets(); });

    EXPECT_EQ(parent->absoluteX(), 40);
    EXPECT_EQ(child->absoluteX(), 40) << "laid out against its parent's new place";
    EXPECT_EQ(child->absoluteY(), parent->absoluteY() + parent->widgetHeight() - 15 - child->widgetHeight());
    EXPECT_EQ(child->parentWidget(), parent);
    EXPECT_FALSE(parent->isVisible());
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(child->valuePicture()->visible) << "new sprites hidden as the widget is";
    EXPECT_EQ(child->shownText(), "given");
    EXPECT_EQ(child->valuePicture()->color->blue, 255);
    EXPECT_EQ(bar->shownText(), "30/60") << "value and maximum stay";
    // The value is half of its maximum, so the new barwidth of 60 gives a bar of 30, where the old
    // width of 100 gave 50.
    EXPECT_FLOAT_EQ(bar->barPicture()->width, 30);
    EXPECT_EQ(bar->barPicture()->color->red, 200);
    unit->setParam("v", 45);
    widgets.updateWidgets();
    EXPECT_EQ(bar->shownText(), "45/60") << "the binding stays";
}

TEST_F(WidgetsTest, ABarShowsItsValueAgainstItsMaximum)
{
    auto* bar = dynamic_cast<BarWidget*>(load("bar"));
    ASSERT_NE(bar, nullptr);
    // An unbound bar starts full, with value and maximum both 1.
    EXPECT_EQ(bar->shownText(), "1/1");
    EXPECT_FLOAT_EQ(bar->barPicture()->width, 100);
    EXPECT_EQ(bar->barPicture()->color->green, 200);
    bar->setBarMaximum(50);
    // The bar's length is held between 0 and barwidth, while the text shows the value as given: 80
    // of 50 fills all 100 pixels but reads "80/50". The last text is the float nearest to 1e12,
    // written out in full.
    const struct {
        float value;
        float length;
        const char* text;
    } cases[] = {{25, 50, "25/50"}, {80, 100, "80/50"}, {-5, 0, "-5/50"}, {1e12f, 100, "999999995904/50"}};
    for (const auto& c : cases) {
        bar->setBarValue(c.value);
        EXPECT_FLOAT_EQ(bar->barPicture()->width, c.length) << c.value;
        EXPECT_EQ(bar->shownText(), c.text);
    }
    // A maximum of 0 would leave nothing to divide by, so 1 is used in its place.
    bar->setBarMaximum(0);
    EXPECT_EQ(bar->currentMaximum(), 1.0f);

    // Bound value and maximum follow the unit, and stay once it is gone.
    Unit* unit = holder(30);
    unit->setParam("max", 60);
    EXPECT_TRUE(bar->bindValue(unit->unitId(), "v"));
    EXPECT_TRUE(bar->bindMaximum(unit->unitId(), "max"));
    widgets.updateWidgets();
    EXPECT_EQ(bar->shownText(), "30/60");
    EXPECT_FLOAT_EQ(bar->barPicture()->width, 50);
    // Once the unit is removed and a step has run, the binding finds no unit, and the update has
    // to keep the last value and maximum.
    unitManager().removeUnit(unit);
    step(10);
    widgets.updateWidgets();
    EXPECT_EQ(bar->shownText(), "30/60");
}

} // namespace
