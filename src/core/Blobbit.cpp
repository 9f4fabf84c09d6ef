#include "core/Blobbit.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "input/Bindings.h"
#include "scripts/lua.h"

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
}

void Blobbit::render()
{
    Graphics& graphics = Graphics::instance();
    graphics.beginFrame();
    graphics.endFrame();
}

void Blobbit::onExit()
{
    LuaScript::destroyInstance();
}
