// The functions offered to scripts, called by small scripts run in a script
// state: their registration, their argument checks, and what the widget, unit
// and camera functions answer. Debug and the config loading functions have
// their results tested in ConfigFunctionsTest.

#include "PngFixture.h"
#include "UnitTestSupport.h"

#include "graphics/Graphics.h"
#include "interface/BarWidget.h"
#include "interface/Interface.h"
#include "scripts/ScriptFunctions.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

// The registration test walks this list, so a function missing here is not checked for being
// registered.
const char* const functionNames[] = {
    "Debug",          "LoadConfig",       "LoadAllConfigs", "CreateWidget",  "LoadWidget",
    "BindWidget",     "BindWidgetMaxBar", "WidgetChildren", "GetWidgetName", "WidgetSetBarSize",
    "CreateUnit",     "DeleteUnit",       "NewThread",      "ThreadWait",    "ResumeThread",
    "RemoveThread",   "SetCameraTarget",
};

// One definition per kind, all drawn from one small sheet.
const char* const definitions = R"(
entity = { blob = { meeting = 1, name = "blob", image = "sheet.png", width = 16, height = 16,
                    imagecols = 2, imagerows = 1, hp = 10, speed = 0, animation = { down = { 0, 1 } } } }
plant = { bush = { meeting = 1, name = "bush", image = "sheet.png", width = 16, height = 16,
                   imagecols = 2, imagerows = 1, hp = 5, nutritive = 3 } }
corpse = { bones = { meeting = 1, name = "bones", image = "sheet.png", width = 16, height = 16,
                     imagecols = 2, imagerows = 1 } }
)";

// Scripts print their results with show(...): each value as tostring gives
// it, separated by blanks, then a newline.
const char* const showFunction = R"(
function show(...)
    local texts = {}
    for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
    Debug(0, table.concat(texts, ' ') .. '\n')
end
)";

// Gives each test a window, one definition each for entity, plant and corpse, and a script state
// with the functions registered and show defined. Tests run short scripts and compare the printed
// text exactly, so stray messages during setup or a changed first unit id would upset the expected
// results.
class ScriptFunctionsTest : public UnitWindowTest {
protected:
    void SetUp() override
    {
        UnitWindowTest::SetUp();
        // The camera test relies on this size: half of it, 320 by 240, is the distance from a
        // centred unit to the view's left and bottom edges.
        settings.windows_width = 640;
        settings.windows_height = 480;
        // 32 by 16 pixels hold the two frames of 16 by 16 that imagecols = 2 and imagerows = 1 in
        // the definitions ask for.
        writePng(folder.path() + "/sheet.png", 32, 16, std::vector<Rgba>(32 * 16, Rgba{200, 40, 40, 255}));
        folder.write("units.defs", definitions);
        folder.write("show.lua", showFunction);
        ASSERT_EQ(printed([] { config()->loadConfig("units.defs"); }), "");
        ASSERT_TRUE(registerScriptFunctions(script));
        ASSERT_TRUE(script.executeFile("show.lua"));
        // No unit is left from an earlier test, so ids may start again at 1
        // and the expected texts stay fixed.
        ASSERT_EQ(unitManager().unitCount(), 0u);
        ASSERT_EQ(unitManager().nextUnitId(), 1u);
    }

    void TearDown() override
    {
        // The camera and the interface are reached through global accessors and outlive the
        // fixture, so a target or widget left here would carry over into the next test.
        camera().clearTarget();
        gameInterface().deleteWidgets();
        UnitWindowTest::TearDown();
    }

    // Runs a script as the start-up script is run; returns what it printed.
    std::string run(const std::string& code) { return runScriptText(script, folder, code); }

    // One state serves the whole test, so globals set in one run, such as unit or kids, can be
    // used by a later run. Names declared local are gone when their script ends.
    LuaScript script;
};

bool isGlobalFunction(lua_State* state, const char* name)
{
    lua_getglobal(state, name);
    // True for C functions alone: a missing global is nil and a function written in Lua is no C
    // function, so both answer false. The pop then leaves the stack as it was found.
    const bool found = lua_iscfunction(state, -1);
    lua_pop(state, 1);
    return found;
}

TEST_F(ScriptFunctionsTest, AllFunctionsAreGlobalsOfTheScriptStateOnly)
{
    for (const char* name : functionNames) {
        EXPECT_TRUE(isGlobalFunction(script.luaState(), name)) << name;
        // Config files are Lua too, but they run in a state of their own, where these functions
        // must not be callable.
        EXPECT_FALSE(isGlobalFunction(config()->luaState(), name)) << name;
    }
    // Registration has to leave the stack empty; the lookups above already remove what they push.
    EXPECT_EQ(lua_gettop(script.luaState()), 0);
}

// The whole output is compared, so a call that returned instead of raising its error would add the
// line "not reached" and fail. A missing argument, nil, and a value of the wrong type get the same
// message. No widget or unit exists here, which shows that arguments are checked before any id is
// looked up.
TEST_F(ScriptFunctionsTest, ArgumentErrorsNameTheFunctionAndThePosition)
{
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"LoadWidget()", "bad argument #1 to 'LoadWidget' (Widget name not given.)"},
        {"LoadWidget({})", "bad argument #1 to 'LoadWidget' (Widget name not given.)"},
        {"BindWidget('w', 1, 'hp')", "bad argument #1 to 'BindWidget' (Widget id not given.)"},
        {"BindWidget(1, nil, 'hp')", "bad argument #2 to 'BindWidget' (Unit id not given.)"},
        {"BindWidget(1, 1)", "bad argument #3 to 'BindWidget' (Parameter not given.)"},
        {"BindWidget(1, 1, true)", "bad argument #3 to 'BindWidget' (Parameter not given.)"},
        {"BindWidgetMaxBar({}, 1, 'hp')", "bad argument #1 to 'BindWidgetMaxBar' (Widget id not given.)"},
        {"BindWidgetMaxBar(1, 'u', 'hp')", "bad argument #2 to 'BindWidgetMaxBar' (Unit id not given.)"},
        {"BindWidgetMaxBar(1, 1)", "bad argument #3 to 'BindWidgetMaxBar' (Parameter not given.)"},
        {"WidgetChildren()", "bad argument #1 to 'WidgetChildren' (Widget id not given.)"},
        {"GetWidgetName('w')", "bad argument #1 to 'GetWidgetName' (Widget id expected.)"},
        {"WidgetSetBarSize(nil, 5)", "bad argument #1 to 'WidgetSetBarSize' (Widget id not given.)"},
        {"WidgetSetBarSize(1)", "bad argument #2 to 'WidgetSetBarSize' (Bar maximum value expected.)"},
        {"CreateUnit('abc', 1, 2)", "bad argument #1 to 'CreateUnit' (Unit type not given.)"},
        {"CreateUnit()", "bad argument #1 to 'CreateUnit' (Unit type not given.)"},
        {"DeleteUnit()", "bad argument #1 to 'DeleteUnit' (Unit id not given.)"},
        {"DeleteUnit(false)", "bad argument #1 to 'DeleteUnit' (Unit id not given.)"},
        {"SetCameraTarget('abc')", "bad argument #1 to 'SetCameraTarget' (Number or none expected.)"},
        {"SetCameraTarget(false)", "bad argument #1 to 'SetCameraTarget' (Number or none expected.)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(std::string(c.code) + "\nshow('not reached')"),
                  std::string("3: Execute s.lua failed: s.lua:1: ") + c.error + "\n");

    // A script that catches the error goes on. Called straight from pcall the
    // function has no name for Lua to give.
    EXPECT_EQ(run("show(pcall(function() CreateUnit() end))\nshow(pcall(CreateUnit))"),
              "false s.lua:1: bad argument #1 to 'CreateUnit' (Unit type not given.)\n"
              "false bad argument #1 to '?' (Unit type not given.)\n");
    // The table includes a CreateUnit call with good coordinates but a bad type, and even that
    // must not leave a unit behind.
    EXPECT_EQ(unitManager().unitCount(), 0u) << "a failed check does none of the work";
}

// Coordinates are lenient where the type is not: a missing one or a text such as 'abc' counts as
// 0, and texts holding numbers are converted, so '12.5' becomes 12.5. CreateUnit(9, -3) therefore
// lands at -3, 0.
TEST_F(ScriptFunctionsTest, CreateUnitMakesUnitsOfTheTypeWhereTheScriptSays)
{
    const struct {
        int typeCode;
        const char* name;
        float x, y;
    } made[] = {
        {1, "blob", 5, 6}, {2, "blob", 0, 0}, {3, "bush", 0, 4}, {4, "bones", 12.5f, -2}, {9, "blob", -3, 0},
    };
    EXPECT_EQ(run("show(CreateUnit(1, 5, 6), CreateUnit(2), CreateUnit(3, 'abc', 4), "
                  "CreateUnit('4', '12.5', '-2'), CreateUnit(9, -3))"),
              "1 2 3 4 5\n");
    ASSERT_EQ(unitManager().unitCount(), 5u);
    // Ids are given out from 1 in the order of the calls, so id 3 is described by made[2].
    for (unsigned id = 1; id <= 5; ++id) {
        const Unit* unit = unitManager().findUnit(id);
        ASSERT_NE(unit, nullptr) << id;
        // Types 1, 2 and 9 all produce the entity "blob", so the name alone can't tell them apart;
        // the unit must keep the code it was created with.
        EXPECT_EQ(unit->unitTypeCode(), made[id - 1].typeCode) << id;
        EXPECT_EQ(unit->unitName(), made[id - 1].name) << id;
        EXPECT_EQ(unit->x, made[id - 1].x) << id;
        EXPECT_EQ(unit->y, made[id - 1].y) << id;
    }
    // Of the five, the unit created with type 1 is the one that becomes the player.
    EXPECT_EQ(unitManager().player(), unitManager().findUnit(1));
}

// Cut to 32 bits, both 1 - 4294967296 and 1 + 4294967296 would be 1 and delete the wrong unit, so
// the range must be checked before the id is narrowed. The text '2' is accepted as an id, and the
// following DeleteUnit(b) answers false because that same unit has just been removed.
TEST_F(ScriptFunctionsTest, DeleteUnitRemovesOnlyTheUnitTheIdNames)
{
    // Ids outside 0 to 4294967295 must not wrap onto unit 1.
    EXPECT_EQ(run("local a, b = CreateUnit(2), CreateUnit(3)\n"
                  "show(DeleteUnit(0), DeleteUnit(-1), DeleteUnit(1 - 4294967296), DeleteUnit(1 + 4294967296), "
                  "DeleteUnit(3))\n"
                  "show(DeleteUnit('2'), DeleteUnit(b))"),
              "false false false false false\n"
              "true false\n");
    EXPECT_EQ(unitManager().unitCount(), 1u);
    EXPECT_NE(unitManager().findUnit(1), nullptr);
    EXPECT_EQ(unitManager().findUnit(2), nullptr);
}

// A panel with a bar and a text child; the text widget has no child.
const char* const widgetConfigs = R"(
widget = {
    ["sf-panel"] = { type = 1, name = "panel", width = 200, height = 80, children = { "sf-hp", "sf-level" } },
    ["sf-hp"] = { type = 3, name = "hp", width = 100, height = 12, font = "DejaVuSans", fontsize = 10 },
    ["sf-level"] = { type = 2, name = "level", font = "DejaVuSans", fontsize = 10 },
}
)";

// Follows widgets from loading through binding and updating to the loss of their unit. A bind
// answers false for an unknown widget, an unknown unit, or an empty or unknown parameter, and
// BindWidgetMaxBar also refuses a widget that is no bar. A refused bind leaves an earlier binding
// in place, which is why level still shows the hit points later on.
TEST_F(ScriptFunctionsTest, WidgetFunctionsWorkOnLoadedWidgetsAndBindingsOutliveTheirUnit)
{
    // Has to be set before LoadWidget runs, as the bar and the text widget name a font to be found
    // there.
    settings.fonts_path = "/usr/share/fonts/truetype/dejavu/";
    folder.write("widgets.defs", widgetConfigs);
    ASSERT_EQ(printed([] { config()->loadConfig("widgets.defs"); }), "");
    // Loading messages (the font's only the first time) come before the results.
    const std::string results = run("unit = CreateUnit(2)\n"
                  "panel = LoadWidget('sf-panel')\n"
                  "kids = WidgetChildren(panel)\n"
                  "show(kids.hp - panel, kids.level - panel, GetWidgetName(panel), GetWidgetName(kids.hp), "
                  "next(WidgetChildren(kids.level)), WidgetChildren(0), GetWidgetName(0))\n"
                  "show(BindWidget(kids.level, unit, 'hp'), BindWidget(kids.level, unit, ''), "
                  "BindWidget(kids.level, unit, 'nosuch'), BindWidget(kids.level, unit + 1, 'hp'), "
                  "BindWidget(0, unit, 'hp'))\n"
                  "show(BindWidgetMaxBar(kids.level, unit, 'hp'), BindWidgetMaxBar(kids.hp, unit, 'hp'), "
                  "BindWidget(kids.hp, unit, 'hp'))\n"
                  "show(select('#', WidgetSetBarSize(kids.level, 5)), select('#', WidgetSetBarSize(kids.hp, 40)), "
                  "select('#', CreateWidget('any', 3)))");
    // Skips the loading messages by starting at the line that begins with "1 2", the children's
    // ids counted from the panel's. If that line is missing, npos + 1 wraps to 0 and the whole
    // text is compared, so the failure shows everything. The closing "0 0 0" counts returned
    // values: those three calls return none at all, not even nil.
    EXPECT_EQ(results.substr(std::min(results.size(), results.find("\n1 2") + 1)),
              "1 2 panel hp nil false nil\n"
              "true false false false false\n"
              "false true true\n"
              "0 0 0\n")
        << results;
    // Looked up by the name field, "panel", not by the config key "sf-panel".
    Widget* panel = gameInterface().getWidgetByName("panel");
    ASSERT_NE(panel, nullptr);
    // Child positions follow the children list of the config: "sf-hp" is 0 and "sf-level" is 1.
    auto* bar = dynamic_cast<BarWidget*>(panel->childAt(0));
    auto* level = dynamic_cast<TextWidget*>(panel->childAt(1));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(level, nullptr);
    // WidgetSetBarSize takes effect at once, although the maximum is already bound. The value
    // lasts until updateWidgets reads the bound parameter again, which turns 40 into 10 below.
    EXPECT_EQ(bar->currentMaximum(), 40.0f);

    // The bar's maximum and value are both the unit's hit points.
    gameInterface().updateWidgets();
    EXPECT_EQ(level->shownText(), "10");
    EXPECT_EQ(bar->shownText(), "10/10");
    // Value and maximum are bound to the same parameter, so lowering it moves both and the bar
    // reads 7/7, not 7/10.
    unitManager().findUnit(1)->setParam("hp", 7);
    gameInterface().updateWidgets();
    EXPECT_EQ(bar->shownText(), "7/7");

    // Once the unit is gone the widgets keep what they showed last.
    run("DeleteUnit(unit)");
    const int elapsed = 10;
    // One update step passes before the widgets are refreshed, so their bindings now hold an id
    // that findUnit no longer knows. Refreshing must cope with that and leave the old texts alone.
    unitManager().update(&elapsed);
    ASSERT_EQ(unitManager().findUnit(1), nullptr);
    gameInterface().updateWidgets();
    EXPECT_EQ(level->shownText(), "7");
    EXPECT_EQ(bar->shownText(), "7/7");
}

// "kills" exists only from a unit's first kill; a widget that names a value
// for while it is absent binds before then and shows that value.
TEST_F(ScriptFunctionsTest, KillsBindOnlyOnceTheyExistUnlessTheWidgetShowsAValueWhileAbsent)
{
    settings.fonts_path = "/usr/share/fonts/truetype/dejavu/";
    // The two widgets differ in absentvalue alone, apart from their names, so any difference in
    // how they bind comes from that field.
    folder.write("widgets.defs", R"(widget = {
    ["sf-kills"] = { type = 2, name = "kills", font = "DejaVuSans", fontsize = 10 },
    ["sf-waiting"] = { type = 2, name = "waiting", font = "DejaVuSans", fontsize = 10, absentvalue = 0 },
})");
    ASSERT_EQ(printed([] { config()->loadConfig("widgets.defs"); }), "");
    // The third call shows the limit of absentvalue: it makes up for a parameter that is absent,
    // not for a unit that doesn't exist, so binding to unit + 1 still answers false.
    const std::string atStart = run("unit = CreateUnit(1)\n"
                                    "kills, waiting = LoadWidget('sf-kills'), LoadWidget('sf-waiting')\n"
                                    "show(BindWidget(kills, unit, 'kills'), BindWidget(waiting, unit, 'kills'), "
                                    "BindWidget(waiting, unit + 1, 'kills'))\n");
    // Keeps the last printed line, since loading messages may come first. The search starts two
    // characters from the end to step over the final newline; otherwise it would find that one and
    // leave an empty text.
    EXPECT_EQ(atStart.substr(atStart.rfind('\n', atStart.size() - 2) + 1), "false true false\n");
    auto* kills = dynamic_cast<TextWidget*>(gameInterface().getWidgetByName("kills"));
    auto* waiting = dynamic_cast<TextWidget*>(gameInterface().getWidgetByName("waiting"));
    ASSERT_NE(kills, nullptr);
    ASSERT_NE(waiting, nullptr);
    gameInterface().updateWidgets();
    // The refused bind left this widget unbound, so updating gives it no text, while the other one
    // shows its value for absence.
    EXPECT_EQ(kills->shownText(), "");
    EXPECT_EQ(waiting->shownText(), "0");

    unitManager().findUnit(1)->addToParam(Param::kills, 1.0f);
    // The globals kills and unit come from the earlier run. Only this widget has to be bound
    // again; waiting picks up the 1 through the binding it already has.
    EXPECT_EQ(run("show(BindWidget(kills, unit, 'kills'))"), "true\n");
    gameInterface().updateWidgets();
    EXPECT_EQ(kills->shownText(), "1");
    EXPECT_EQ(waiting->shownText(), "1");
}

TEST_F(ScriptFunctionsTest, SetCameraTargetFollowsTheUnitTheIdNames)
{
    ASSERT_EQ(run("show(CreateUnit(7, 100, 50), CreateUnit(7, 300, 200))"), "1 2\n");
    // A followed id of 0 means no target. Giving no argument or nil clears the target on purpose,
    // and an id without a unit clears it too instead of keeping the old one. 1 + 4294967296 must
    // not wrap round to unit 1.
    const struct {
        const char* code;
        unsigned followed;
    } cases[] = {
        {"SetCameraTarget(2)", 2},
        {"SetCameraTarget('1')", 1},
        {"SetCameraTarget()", 0},
        {"SetCameraTarget(nil)", 0},
        {"SetCameraTarget(3)", 0},
        {"SetCameraTarget(0)", 0},
        {"SetCameraTarget(-1)", 0},
        {"SetCameraTarget(1 + 4294967296)", 0},
    };
    for (const auto& c : cases) {
        // Each case starts with unit 1 followed, so the cases that expect 0 must really drop a
        // target rather than find none set.
        camera().setTarget(1, unitPosition);
        // select('#', ...) counts the returned values, so "0" means that the function returns
        // nothing.
        EXPECT_EQ(run(std::string("show(select('#', ") + c.code + "))"), "0\n") << c.code;
        EXPECT_EQ(camera().targetId(), c.followed) << c.code;
        EXPECT_EQ(camera().mode, c.followed ? Camera::centred : Camera::corner) << c.code;
    }
    // Without a target the camera is in corner mode, where the view's left edge is the position
    // itself: 100, with no half window width taken off.
    EXPECT_EQ(camera().viewLeft(), 100.0f) << "the camera stays where the followed unit was";

    // The camera centres on the unit it follows; a failed check leaves it there.
    run("SetCameraTarget(2)\nSetCameraTarget('abc')");
    // The second call raises an error and ends the script, but the target set by the first call
    // stays.
    EXPECT_EQ(camera().targetId(), 2u);
    // Centring puts the edges half a window from the unit at 300, 200: left at -20 and bottom at
    // -40.
    EXPECT_EQ(camera().viewLeft(), 300.0f - 320.0f);
    EXPECT_EQ(camera().viewBottom(), 200.0f - 240.0f);
}

} // namespace
