#include "game/Blobbit.h"

#include "config/Settings.h"
#include "core/Debug.h"
#include "engine/RecordedRun.h"
#include "game/DataReload.h"
#include "game/FindingsText.h"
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
    // A file named here records the game, or gives the passes to replay.
    const bool played = runRecorded(*this, std::getenv("PELLAMORE_RECORD"), std::getenv("PELLAMORE_REPLAY"));
    setCaption("Quitting...");
    return played ? 0 : 1;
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
    pausedLabel = nullptr;
    helpPanel = nullptr;
    gameOverPanel = nullptr;
    findingsLabel = nullptr;
    playerDied = false;
    if (world) {
        world.reset();
        // The old game's configs go too: its start-up script loads them in
        // the order it needs (the player's creature before the others).
        Settings::reloadSettingsFiles();
    }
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
    show(gameOverPanel, false);
    findingsLabel = gameInterface().getWidgetByName("reloadfindings");
    show(findingsLabel, false);
    preparePauseAndHelp();
    watchConfigs();
}

void Blobbit::watchConfigs()
{
    if (!settings.live_reload)
        configsWatch.stop();
    else if (!configsWatch.watching() && configsWatch.watch(LuaScript::configsDirectory())) {
        debug(3, "Watching " + LuaScript::configsDirectory() + " for changes.\n");
        prepareReloads();
    }
}

void Blobbit::reloadData()
{
    // Not here: the bindings that dispatched this are read again.
    reloadRequested = true;
}

void Blobbit::reload()
{
    const Uint32 start = SDL_GetTicks();
    const std::vector<std::string> findings = reloadCheckedConfigs();
    if (!findings.empty()) {
        debugf(1, "The data was not reloaded: %d findings; the game goes on with what it had.\n",
               static_cast<int>(findings.size()));
        for (const std::string& line : findings)
            debug(0, line + "\n");
        if (findingsLabel) {
            findingsLabel->setText(findingsText(findings));
            show(findingsLabel, true);
        }
        return;
    }
    Settings fresh;
    fresh.read();
    settings.takeRunningSettings(fresh);
    applyFrameRates();
    world->reloadData();
    fillHelp();
    show(findingsLabel, false);
    watchConfigs();
    debugf(3, "Data reloaded in %u ms.\n", static_cast<unsigned>(SDL_GetTicks() - start));
}

void Blobbit::newGame()
{
    // Only a game that is over is left for a new one.
    newGameRequested = playerDied;
}

void Blobbit::afterEvents()
{
    // The clock is read only while the configs are watched.
    if (configsWatch.watching()) {
        const Uint32 now = SDL_GetTicks();
        if (configsWatch.changed())
            settled.changed(now);
        if (settled.due(now))
            reloadRequested = true;
    }
    if (reloadRequested) {
        reloadRequested = false;
        reload();
    }
    // Between passes: the old game's bindings dispatched the request.
    if (!newGameRequested)
        return;
    newGameRequested = false;
    startGame();
}

void Blobbit::onWorldEvent(const WorldEvent& event)
{
    world->feedback().onWorldEvent(event);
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
    show(gameOverPanel, true);
}

void Blobbit::preparePauseAndHelp()
{
    pausedLabel = gameInterface().getWidgetByName("paused");
    // Its word is the config's label, which shows from the first text on.
    if (pausedLabel)
        pausedLabel->setText("");
    show(pausedLabel, false);
    helpPanel = gameInterface().getWidgetByName("help");
    fillHelp();
    show(helpPanel, false);
}

void Blobbit::fillHelp()
{
    if (Widget* keys = gameInterface().getWidgetByName("helpkeys")) {
        std::string text;
        for (const std::string& line : bindings().helpLines())
            text += line + "\n";
        keys->setText(text);
    }
}

void Blobbit::update(int* elapsed)
{
    unitManager().update(elapsed);
    world->feedback().update(*elapsed);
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
    gameOverPanel = nullptr;
    pausedLabel = nullptr;
    helpPanel = nullptr;
    findingsLabel = nullptr;
    configsWatch.stop();
    world.reset();
}
