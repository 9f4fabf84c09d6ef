#pragma once

// Events and passes of chosen times for the tests of the main loop and of
// its recordings.

#include "engine/PassSource.h"

#include <SDL.h>

#include <cstring>
#include <deque>
#include <vector>

// Every byte the fields leave alone is 0, so that whole events compare.
inline SDL_Event plainEvent(Uint8 type)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

inline SDL_Event keyEvent(Uint8 type, SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_Event event = plainEvent(type);
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event axisEvent(Uint8 axis, Sint16 value, Uint8 joystick = 0)
{
    SDL_Event event = plainEvent(SDL_JOYAXISMOTION);
    event.jaxis.which = joystick;
    event.jaxis.axis = axis;
    event.jaxis.value = value;
    return event;
}

inline SDL_Event buttonEvent(Uint8 type, Uint8 button, Uint8 joystick = 0)
{
    SDL_Event event = plainEvent(type);
    event.jbutton.which = joystick;
    event.jbutton.button = button;
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event activeEvent(Uint8 gain, Uint8 state = SDL_APPACTIVE)
{
    SDL_Event event = plainEvent(SDL_ACTIVEEVENT);
    event.active.state = state;
    event.active.gain = gain;
    return event;
}

// One pass's tick count and the events that arrive for it.
struct ChosenPass {
    Uint32 ticks;
    std::vector<SDL_Event> events;
};

// A desktop of chosen times and events: a test sets `now` and `events`
// before each pass, or gives the passes to run at the start; the source
// then has a pass while any of them is left.
class ChosenPasses : public PassSource {
public:
    ChosenPasses() = default;
    explicit ChosenPasses(const std::vector<ChosenPass>& passes) : passes(passes.begin(), passes.end()) {}

    Uint32 now = 0;
    // Waiting until a pass takes them, as in SDL's queue.
    std::deque<SDL_Event> events;
    // The pause the last pass asked for.
    Uint32 waited = 0;

    Uint32 ticks() override
    {
        if (!passes.empty()) {
            now = passes.front().ticks;
            events.insert(events.end(), passes.front().events.begin(), passes.front().events.end());
            passes.pop_front();
        }
        return now;
    }
    bool nextEvent(SDL_Event* event) override
    {
        if (events.empty())
            return false;
        *event = events.front();
        events.pop_front();
        return true;
    }
    void wait(Uint32 milliseconds) override { waited = milliseconds; }
    bool hasNextPass() override { return !passes.empty(); }

private:
    std::deque<ChosenPass> passes;
};
