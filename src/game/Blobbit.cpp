#include "game/Blobbit.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "input/Bindings.h"
#include "interface/Interface.h"
#include "interface/Widget.h"
#include "scripts/QuitWatch.h"
#include "scripts/ScriptFunctions.h"
#include "units/Player.h"
#include "units/UnitManager.h"
#include "world/Camera.h"
#include "world/Map.h"
#include "world/TileTable.h"

#include <cstdlib>

namespace {

// Toggling flips a widget with its children; one already as wanted stays.
void show(Widget* widget, bool shown)
{
    if (widget && widget->isVisible() != shown)
        widget->toggle();
}

} // namespace

int Blobbit::play()
{
    init();
    setCaption("Pellamore");
    run();
    setCaption("Quitting...");
    return 0;
}

void Blobbit::additionalInit()
{
    debug(1, "Additional Init\n");
    world = std::make_unique<WorldState>();
    LuaScript& scriptState = world->scriptState();
    watchForQuit(scriptState.luaState());
    if (!registerScriptFunctions(scriptState) || !scriptState.runScript("init")) {
        // Without its start-up script the game has no player, no key bindings
        // and no map: a window that cannot be played or closed by key.
        debug(1, "Lua loading failed.\n");
        std::exit(1);
    }
    bindings().setEngine(this);
    bindings().load();
    tileTable().load();
    worldMap().load();
    // The clock keeps the widget "time": widgets live until the exit hook,
    // after the last update step.
    // No script runs after start-up, so the widgets found here stay the
    // widgets there are.
    fpsLabel = gameInterface().getWidgetByName("fps");
    Widget* clock = gameInterface().getWidgetByName("time");
    DayTime::ShowName showName;
    if (clock)
        showName = [clock](const std::string& name) { clock->setText(name); };
    world->dayTime().start([] { unitManager().notifyNewDay(); }, showName);
    preparePauseAndHelp();
}

void Blobbit::preparePauseAndHelp()
{
    pausedLabel = gameInterface().getWidgetByName("paused");
    // Its word is the config's label, which shows from the first text on.
    if (pausedLabel)
        pausedLabel->setText("");
    show(pausedLabel, false);
    helpPanel = gameInterface().getWidgetByName("help");
    if (Widget* keys = gameInterface().getWidgetByName("helpkeys")) {
        std::string text;
        for (const std::string& line : bindings().helpLines())
            text += line + "\n";
        keys->setText(text);
    }
    show(helpPanel, false);
}

void Blobbit::update(int* elapsed)
{
    unitManager().update(elapsed);
    world->dayTime().update(elapsed);
    gameInterface().updateWidgets();
    world->spawner().step();
}

void Blobbit::render()
{
    Graphics& graphics = Graphics::instance();
    graphics.beginFrame();
    camera().apply();
    unitManager().draw();
    worldMap().draw();
    world->dayTime().draw();
    if (fpsLabel)
        fpsLabel->setText(fpsText());
    graphics.endFrame();
}

void Blobbit::onInput(int code, std::int16_t pressed)
{
    bindings().dispatch(code, pressed);
}

void Blobbit::onPause()
{
    show(pausedLabel, true);
}

void Blobbit::onResume()
{
    show(pausedLabel, false);
}

void Blobbit::toggleHelp()
{
    if (helpPanel)
        helpPanel->toggle();
}

void Blobbit::onExit()
{
    LuaScript::destroyInstance();
    // Their sprites hold textures, freed while the OpenGL context exists.
    fpsLabel = nullptr;
    pausedLabel = nullptr;
    helpPanel = nullptr;
    world.reset();
}
