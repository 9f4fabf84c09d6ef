#pragma once

#include "core/FrameRateWindow.h"
#include "core/StepClock.h"
#include "engine/PassSource.h"

#include <SDL.h>

#include <cstdint>

// The application framework: start-up of settings, SDL and the OpenGL window,
// and the fixed-step main loop with its event pump. A game derives from it and
// fills in the hooks, which are all empty here.
class CEngine {
public:
    CEngine() = default;
    virtual ~CEngine();
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    // Returns only on success; a fatal failure ends the process with code 1.
    void init();
    // Loops until a quit is requested, then runs onExit(): startLoop, passes
    // with SDL's time and events while no quit is requested, finishLoop.
    void run();
    // The same with the passes of another source, until it has none left.
    void run(PassSource& source);
    // Ends the loop after the current pass.
    void quit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }
    // Asks for a new game in place of the one there is; a game decides
    // whether it takes the request.
    virtual void newGame() {}
    // While paused, passes draw but run no update step, so nothing in the
    // world moves on; the first pass after resuming measures its elapsed time
    // from the last paused pass, not from before the pause.
    void togglePause();
    bool isPaused() const { return paused; }
    // Switches the window between fullscreen and windowed; where the system
    // cannot, a console message says so and the window stays as it was.
    void toggleFullscreen();
    // Shows or hides the game's help; nothing here.
    virtual void toggleHelp() {}
    // Asks for the game's data to be read again in place; nothing here.
    virtual void reloadData() {}
    // The update steps follow the frame-rate settings as they are now.
    void applyFrameRates();

    // The loop in parts, for a driver that runs the passes itself.
    void startLoop();
    // What one pass did.
    struct Pass {
        int elapsed = 0; // milliseconds since the last pass that was not inactive
        int steps = 0; // update steps run
        bool drawn = false;
    };
    // One pass: the time, the frame-rate window, the events, the update steps
    // and the frame, and the pause before the next pass.
    Pass runPass(PassSource& source);
    void finishLoop();

    // Drains SDL's event queue, or the events of a source.
    void pumpEvents();
    void pumpEvents(PassSource& source);

    void setCaption(const char* text);
    const char* caption() const { return currentCaption; }

    float fps() const { return frameRate.fps(); }
    const char* fpsText() { return frameRate.fpsText(); }

    int windowWidth() const;
    int windowHeight() const;

protected:
    virtual void additionalInit() {}
    // Every step of a pass is given the same int: the whole elapsed
    // milliseconds of the pass.
    virtual void update(int* /*elapsed*/) {}
    virtual void render() {}
    virtual void onExit() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onPause() {}
    virtual void onResume() {}
    // Every key and joystick event that yields an input code above 0.
    virtual void onInput(int /*code*/, std::int16_t /*pressed*/) {}
    // After a pass's events, before its update steps: where a request made by
    // an event's handler may change what the handler belongs to.
    virtual void afterEvents() {}


private:
    void openJoystick();

    std::uint32_t now = 0;
    std::uint32_t lastFrameTicks = 0;
    bool quitRequested = false;
    bool paused = false;
    const char* currentCaption = nullptr;
    bool inactive = false;
    FrameRateWindow frameRate;
    StepClock clock{0, 0};
    SDL_Joystick* joystick = nullptr;
};
