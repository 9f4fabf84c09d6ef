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

void Blobbit::onExit()
{
    LuaScript::destroyInstance();
    // Their sprites hold textures, freed while the OpenGL context exists.
    fpsLabel = nullptr;
    world.reset();
}
