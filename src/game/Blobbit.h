#pragma once

#include "core/FolderWatch.h"
#include "core/QuietTime.h"
#include "engine/CEngine.h"
#include "game/WorldState.h"

#include <memory>

class Widget;

// The game: starts its subsystems after the engine's start-up, advances the
// world in each update step and draws it every frame. When the player's
// creature has died, the widget "gameover" shows the kills and the days, and
// a new game can be started in place of the old one. The world's events go on
// to the game's feedback over the units.
class Blobbit : public CEngine, private WorldListener {
public:
    // Starts up, runs the main loop and returns the program's exit code.
    int play();
    // Taken only once the player's creature has died.
    void newGame() override;
    // Shows or hides the help panel "help", whose text "helpkeys" lists the key bindings.
    void toggleHelp() override;
    // Reads the data again between passes (see reload).
    void reloadData() override;
    // The configs read again and checked; clean, the running game takes them
    // in place, else the findings show in the widget "reloadfindings" and on
    // the console, and the game keeps the data it has.
    void reload();

protected:
    void additionalInit() override;
    void update(int* elapsed) override;
    void render() override;
    void onExit() override;
    void onInput(int code, std::int16_t pressed) override;
    void afterEvents() override;
    void onPause() override;
    void onResume() override;
    // A fresh world from the start-up script, and its configs read afresh, in
    // place of the one there is.
    void startGame();

private:
    void onWorldEvent(const WorldEvent& event) override;
    // Finds the pause label and the help panel, fills the help with the key
    // bindings and hides both.
    void preparePauseAndHelp();
    // Writes the key bindings into the help panel's "helpkeys".
    void fillHelp();
    // Watches the configs folder while the setting live_reload is on.
    void watchConfigs();

    // The game: made at start-up, destroyed by the exit hook.
    std::unique_ptr<WorldState> world;
    // The frame-rate label, if the start-up script loaded one; owned by the interface.
    Widget* fpsLabel = nullptr;
    // Likewise the label shown while paused, the help panel and the message
    // at the player's death.
    Widget* pausedLabel = nullptr;
    Widget* helpPanel = nullptr;
    Widget* gameOverPanel = nullptr;
    Widget* findingsLabel = nullptr;
    bool playerDied = false;
    bool newGameRequested = false;
    bool reloadRequested = false;
    FolderWatch configsWatch;
    // An editor saves in several steps: the reload waits until the folder
    // has been still for this long.
    QuietTime settled{150};
};
