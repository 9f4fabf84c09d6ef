#pragma once

#include "engine/CEngine.h"
#include "game/WorldState.h"

#include <memory>

class Widget;

// The game: starts its subsystems after the engine's start-up, advances the
// world in each update step and draws it every frame.
class Blobbit : public CEngine {
public:
    // Starts up, runs the main loop and returns the program's exit code.
    int play();
    // Shows or hides the help panel "help", whose text "helpkeys" lists the key bindings.
    void toggleHelp() override;

protected:
    void additionalInit() override;
    void update(int* elapsed) override;
    void render() override;
    void onExit() override;
    void onInput(int code, std::int16_t pressed) override;
    void onPause() override;
    void onResume() override;

private:
    // Finds the pause label and the help panel, fills the help with the key
    // bindings and hides both.
    void preparePauseAndHelp();

    // The game: made at start-up, destroyed by the exit hook.
    std::unique_ptr<WorldState> world;
    // The frame-rate label, if the start-up script loaded one; owned by the interface.
    Widget* fpsLabel = nullptr;
    // Likewise the label shown while paused and the help panel.
    Widget* pausedLabel = nullptr;
    Widget* helpPanel = nullptr;
};
