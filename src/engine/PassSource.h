#pragma once

#include "graphics/FramePacing.h"

#include <SDL.h>

#include <cstdint>

// Where a pass of the main loop takes its time and its events from, and how
// it waits before the next one. The desktop reads SDL; a test or a replay
// hands in chosen times and events.
class PassSource {
public:
    virtual ~PassSource() = default;
    // The tick count in milliseconds at the start of a pass.
    virtual std::uint32_t ticks() = 0;
    // Takes the next waiting event; false once none is left for this pass.
    virtual bool nextEvent(SDL_Event* event) = 0;
    // Called at the end of a pass with the pause it asks for.
    virtual void wait(std::uint32_t milliseconds) = 0;
    // False once the source has no pass left to give, as a replay at its end:
    // the loop ends as on a quit.
    virtual bool hasNextPass() { return true; }
};

// SDL's tick count and event queue, and the platform's wait between frames.
class SdlPassSource : public PassSource {
public:
    std::uint32_t ticks() override { return SDL_GetTicks(); }
    bool nextEvent(SDL_Event* event) override { return SDL_PollEvent(event) != 0; }
    void wait(std::uint32_t milliseconds) override { waitBeforeNextPass(milliseconds); }
};
