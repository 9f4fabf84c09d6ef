#include "core/FrameRateWindow.h"
#include "core/StepClock.h"
#include "engine/InputCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>


namespace {

TEST(StepClock, PassesOfOneMillisecondOrMoreRunTheCappedNumberOfSteps)
{
    struct Case {
        float maximum;
        float minimum;
        int steps;
    };
    const Case cases[] = {
        {60, 30, 1}, {60, 20, 3}, {60, 15, 4}, {60, 12, 5}, {60, 10, 6}, {100, 10, 10}, {60, 60, 0},
    };
    for (const Case& c : cases) {
        StepClock clock(c.maximum, c.minimum);
        // Every pass starts at the cap, whatever its length or what was left.
        for (int elapsed : {1, 16, 17, 250, 10000})
            EXPECT_EQ(clock.stepsFor(elapsed), c.steps) << c.maximum << "/" << c.minimum << " elapsed " << elapsed;
    }
}

TEST(StepClock, PassWithNoElapsedTimeRunsNoStep)
{
    StepClock clock(60, 30);
    EXPECT_EQ(clock.stepsFor(0), 0);
    EXPECT_EQ(clock.stepsFor(16), 1);
    EXPECT_EQ(clock.stepsFor(0), 0);
    EXPECT_FLOAT_EQ(clock.leftover(), 1.0f / 60);
}

TEST(StepClock, LeftoverCarriesIntoTheNextPass)
{
    // A step of one millisecond and no cap (minimum rate 0).
    StepClock clock(1, 0);
    EXPECT_EQ(clock.stepsFor(1), 0); // 1 is not strictly above the step
    EXPECT_FLOAT_EQ(clock.leftover(), 1);
    EXPECT_EQ(clock.stepsFor(1), 1);
    EXPECT_EQ(clock.stepsFor(3), 3);
    EXPECT_FLOAT_EQ(clock.leftover(), 1);
}

TEST(StepClock, AnyRatesGiveABoundedNumberOfSteps)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float maximum;
        float minimum;
        int steps; // for a pass of 100 ms
    } cases[] = {
        {-60, 30, 0},
        {infinity, 30, 0},
        {std::nanf(""), 30, 0},
        {0, 30, 0},
        {4294967296.0f, 30, StepClock::maximumSteps},
        {1e7f, 1, StepClock::maximumSteps},
        {1, 0, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        StepClock clock(c.maximum, c.minimum);
        EXPECT_EQ(clock.stepsFor(100), c.steps);
        EXPECT_LE(clock.stepsFor(1000000000), StepClock::maximumSteps);
    }
}

SDL_Event keyEvent(Uint8 type, SDLKey sym)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    return event;
}

SDL_Event axisEvent(Uint8 axis, Sint16 value)
{
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.axis = axis;
    event.jaxis.value = value;
    return event;
}

SDL_Event buttonEvent(Uint8 type, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.jbutton.button = button;
    return event;
}

SDL_Event plainEvent(Uint8 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(EventTranslation, KeyAndJoystickEventsBecomeInputCodes)
{
    struct Case {
        const char* what;
        SDL_Event event;
        int code;
        int pressed;
    };
    const Case cases[] = {
        {"key d down", keyEvent(SDL_KEYDOWN, SDLK_d), 100, 1},
        {"key esc up", keyEvent(SDL_KEYUP, SDLK_ESCAPE), 27, 0},
        {"keypad equals", keyEvent(SDL_KEYDOWN, SDLK_KP_EQUALS), 272, 1},
        {"axis 0 at 1001", axisEvent(0, 1001), 324, 1},
        {"axis 0 at 20000", axisEvent(0, 20000), 324, 1},
        {"axis 0 at 1000", axisEvent(0, 1000), 0, 1},
        {"axis 0 at 500", axisEvent(0, 500), 0, 1},
        {"axis 0 at -1000", axisEvent(0, -1000), 0, 1},
        {"axis 0 at -1001", axisEvent(0, -1001), 325, 1},
        {"axis 0 at 0", axisEvent(0, 0), 324, 0},
        {"axis 1 at 1001", axisEvent(1, 1001), 326, 1},
        {"axis 1 at -1001", axisEvent(1, -1001), 327, 1},
        {"axis 1 at 0", axisEvent(1, 0), 326, 0},
        {"axis 2 at 20000", axisEvent(2, 20000), 0, 1},
        {"axis 2 at 0", axisEvent(2, 0), 0, 1},
        {"button 0 down", buttonEvent(SDL_JOYBUTTONDOWN, 0), 330, 1},
        {"button 12 up", buttonEvent(SDL_JOYBUTTONUP, 12), 342, 0},
        {"button 13 down", buttonEvent(SDL_JOYBUTTONDOWN, 13), 343, 1},
        {"mouse motion", plainEvent(SDL_MOUSEMOTION), 0, 1},
        {"mouse button", plainEvent(SDL_MOUSEBUTTONDOWN), 0, 1},
        {"joystick hat", plainEvent(SDL_JOYHATMOTION), 0, 1},
        {"activation", plainEvent(SDL_ACTIVEEVENT), 0, 1},
        {"quit", plainEvent(SDL_QUIT), 0, 1},
    };
    for (const Case& c : cases) {
        const InputCode input = translateEvent(c.event);
        EXPECT_EQ(input.code, c.code) << c.what;
        if (input.code > 0) {
            EXPECT_EQ(input.pressed, c.pressed) << c.what;
        }
    }
}

TEST(FrameRateWindow, RateIsMeasuredOverWindowsOfAtLeast250Milliseconds)
{
    FrameRateWindow window;
    EXPECT_EQ(window.fps(), 0);
    EXPECT_STREQ(window.fpsText(), "0.0");

    for (int i = 0; i < 15; ++i)
        window.frameDrawn();
    window.sample(249);
    EXPECT_EQ(window.fps(), 0) << "the first window is still open";
    window.sample(250);
    EXPECT_FLOAT_EQ(window.fps(), 60);
    EXPECT_STREQ(window.fpsText(), "60.0");

    // A window longer than 250 ms divides by its real length.
    for (int i = 0; i < 10; ++i)
        window.frameDrawn();
    window.sample(400);
    EXPECT_FLOAT_EQ(window.fps(), 60) << "a window of 150 ms does not close";
    window.sample(650);
    EXPECT_FLOAT_EQ(window.fps(), 25);
    EXPECT_STREQ(window.fpsText(), "25.0");

    // Nothing drawn (the application inactive): the rate falls to 0.
    window.sample(900);
    EXPECT_EQ(window.fps(), 0);
}

TEST(FrameRateWindow, TextHasOneDecimal)
{
    FrameRateWindow window;
    for (int i = 0; i < 299; ++i)
        window.frameDrawn();
    window.sample(5000);
    EXPECT_STREQ(window.fpsText(), "59.8");
}

} // namespace
