#pragma once

#include "core/FrameRateWindow.h"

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
    // Loops until a quit is requested, then runs onExit().
    void run();
    // Ends the loop after the current pass.
    void quit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }

    void pumpEvents();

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
    // Every key and joystick event that yields an input code above 0.
    virtual void onInput(int /*code*/, std::int16_t /*pressed*/) {}

private:
    void openJoystick();

    std::uint32_t now = 0;
    std::uint32_t lastFrameTicks = 0;
    bool quitRequested = false;
    const char* currentCaption = nullptr;
    bool inactive = false;
    FrameRateWindow frameRate;
    SDL_Joystick* joystick = nullptr;
};
