#include "game/Blobbit.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "input/Bindings.h"
#include "interface/Interface.h"
#include "interface/NumberText.h"
#include "interface/Widget.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"
#include "world/Map.h"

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
    startGame();
}

void Blobbit::startGame()
{
    // The old game goes first, so that the new one starts from nothing.
    fpsLabel = nullptr;
    gameOverPanel = nullptr;
    playerDied = false;
    world.reset();
    world = std::make_unique<WorldState>();
    if (!world->start(this)) {
        // Without its start-up script the game has no player, no key bindings
        // and no map: a window that cannot be played or closed by key.
        debug(1, "Lua loading failed.\n");
        std::exit(1);
    }
    worldEvents().setListener(this);
    // No script runs after start-up, so the widgets found here stay the
    // widgets there are.
    fpsLabel = gameInterface().getWidgetByName("fps");
    gameOverPanel = gameInterface().getWidgetByName("gameover");
    if (gameOverPanel && gameOverPanel->isVisible())
        gameOverPanel->toggle();
}

void Blobbit::newGame()
{
    // Only a game that is over is left for a new one.
    newGameRequested = playerDied;
}

void Blobbit::afterEvents()
{
    // Between passes: the old game's bindings dispatched the request.
    if (!newGameRequested)
        return;
    newGameRequested = false;
    startGame();
}

void Blobbit::onWorldEvent(const WorldEvent& event)
{
    world->sounds().onWorldEvent(event);
    if (event.kind != WorldEventKind::playerDeath || playerDied)
        return;
    playerDied = true;
    if (!gameOverPanel)
        return;
    Unit* player = unitManager().findUnit(event.unit);
    const float* kills = player ? player->findParam(Param::kills) : nullptr;
    const float* days = player ? player->findParam(Param::days) : nullptr;
    std::string text = "Kills: " + wholeNumber(kills ? *kills : 0) + ", days: " + wholeNumber(days ? *days : 0) + ".";
    const std::string key = bindings().keyFor("newgame");
    if (!key.empty())
        text += " Press " + key + " to play again.";
    gameOverPanel->setText(text);
    if (!gameOverPanel->isVisible())
        gameOverPanel->toggle();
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
    gameOverPanel = nullptr;
    world.reset();
}
