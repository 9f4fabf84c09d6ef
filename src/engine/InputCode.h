#pragma once

#include <SDL.h>

#include <cstdint>

// One input as the bindings see it: a key symbol (1 to 322), a joystick axis
// end (324 to 327) or a joystick button (330 + index), and 1 for a press or
// 0 for a release. Code 0 means the event carries no input.
struct InputCode {
    int code = 0;
    std::int16_t pressed = 1;
};

// The first joystick codes: axis 0 positive, and button 0.
constexpr int firstAxisCode = 324;
constexpr int firstButtonCode = 330;

// Key and joystick events become input codes; every other event gives code 0.
// A stick direction is pressed by every motion beyond 1000 either way and
// released only when its axis reads exactly 0, through the positive code.
InputCode translateEvent(const SDL_Event& event);
