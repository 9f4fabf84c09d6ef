#include "core/Blobbit.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "input/Bindings.h"
#include "scripts/lua.h"
#include "world/Camera.h"
#include "world/Map.h"
#include "world/TileTable.h"

namespace {

// The state the start-up script runs in. It is never closed: coroutines the
// script makes live in it until the process ends.
LuaScript* scriptState = nullptr;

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
    scriptState = new LuaScript();
    if (!scriptState->registerFunctions() || !scriptState->runScript("init")) {
        debug(1, "Lua loading failed.\n");
        return;
    }
    bindings.setEngine(this);
    bindings.load();
    tileTable.load();
    worldMap.load();
}

void Blobbit::render()
{
    Graphics& graphics = Graphics::instance();
    graphics.beginFrame();
    camera.apply();
    worldMap.draw();
    graphics.endFrame();
}

void Blobbit::onExit()
{
    LuaScript::destroyInstance();
}
