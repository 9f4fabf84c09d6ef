/*
 * Checks the timing and input side of the engine without waiting on a real clock. The small pieces
 * come first, namely how many update steps a pass runs, how events and browser key symbols turn
 * into codes, and how the drawing rate is measured. The loop tests then combine them: a counting
 * engine is driven pass by pass with times and events taken from a source the test fills, and its
 * records are compared with the expected ones. The loop tests set the global settings before they
 * build the engine and put the defaults back at the end. The last test switches the shared window
 * itself and has to leave it as it was.
 */
#include "EngineTestSupport.h"
#include "TestSupport.h"

#include "config/Settings.h"
#include "core/FrameRateWindow.h"
#include "core/StepClock.h"
#include "engine/CEngine.h"
#include "engine/InputCode.h"
#include "engine/KeySymbols.h"
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A step lasts 1/maximum, while the elapsed time counts in milliseconds, so even a pass of 1 ms
// exceeds the cap and the two rates alone decide the count.
TEST(StepClock, PassesOfOneMillisecondOrMoreRunTheCappedNumberOfSteps)
{
    struct Case {
        float maximum;
        float minimum;
        int steps;
    };
    // The count is not simply maximum divided by minimum: 60/20 gives 3, but 60/30 gives 1 and
    // equal rates give 0. Where the remaining time just equals a step, no further step runs.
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

// A pass in the same millisecond adds nothing, and what is left from the pass before must not be
// enough for a step by itself. After the pass of 16 ms exactly one step, 1/60, is left; that is
// not above a step, so the next call gives 0 and leaves it untouched.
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
    // The 1 left over and the 1 that passed make 2: one step runs and 1 is left again. The next
    // pass then has 1 + 3 = 4, which gives three steps and the same remainder.
    EXPECT_EQ(clock.stepsFor(1), 1);
    EXPECT_EQ(clock.stepsFor(3), 3);
    EXPECT_FLOAT_EQ(clock.leftover(), 1);
}

// The rates come from settings, so odd values must neither hang the loop nor flood it with steps.
// A maximum that is negative, zero, infinite or not a number gives no steps, and a huge one stops
// at maximumSteps.
TEST(StepClock, AnyRatesGiveABoundedNumberOfSteps)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float maximum;
        float minimum;
        // With rates 1 and 0 a step is 1 ms and nothing caps the pass, so 100 ms run 99 steps and
        // leave the last millisecond over.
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
        // The same clock goes on with its remainder from the pass above, so the bound must hold
        // with time already left over.
        EXPECT_LE(clock.stepsFor(1000000000), StepClock::maximumSteps);
    }
}

// Code 0 means that the event is no input. An axis counts only beyond 1000 either way, so 1000
// gives nothing and 1001 gives 324. An axis back at exactly 0 is reported as a release of its
// positive code, even if the negative one was pressed. Buttons count up from 330, so button 12 is
// 342.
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
        // Without a code the pressed value has no meaning, so the 1 in those rows is only a filler
        // and is not compared.
        if (input.code > 0) {
            EXPECT_EQ(input.pressed, c.pressed) << c.what;
        }
    }
}

// A symbol without an entry must come back unchanged, which is what lets letters, digits and the
// other shared keys pass through the same call.
TEST(KeySymbols, TheBrowsersSymbolsBecomeTheDesktopsAndSharedOnesStay)
{
    struct Case {
        int browser;
        int desktop;
    };
    const Case cases[] = {
        {1106, SDLK_UP}, {1105, SDLK_DOWN}, {1103, SDLK_RIGHT}, {1104, SDLK_LEFT}, {1082, SDLK_F1},
        {1092, SDLK_F11}, {1093, SDLK_F12}, {1249, SDLK_LSHIFT}, {1248, SDLK_LCTRL}, {1250, SDLK_LALT},
        {1253, SDLK_RSHIFT}, {187, SDLK_EQUALS}, {189, SDLK_MINUS}, {1122, SDLK_KP0}, {1099, SDLK_PAGEUP},
        // Shared: letters, digits, space, tab, enter, escape and delete.
        {SDLK_w, SDLK_w}, {SDLK_0, SDLK_0}, {SDLK_SPACE, SDLK_SPACE}, {SDLK_TAB, SDLK_TAB},
        {SDLK_RETURN, SDLK_RETURN}, {SDLK_ESCAPE, SDLK_ESCAPE}, {SDLK_DELETE, SDLK_DELETE},
        // Outside the table either way.
        {1100, 1100}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopKeySymbol(c.browser), c.desktop) << c.browser;
}

// sample() takes a running time, not a length, and a window begins where the last one closed. 15
// frames in the first 250 ms make 60 per second.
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
    // Only 150 ms have passed since the close at 250, so the old rate stays and the 10 frames are
    // kept. At 650 the window is 400 ms long, and 10 frames in 0.4 s make 25.
    window.sample(400);
    EXPECT_FLOAT_EQ(window.fps(), 60) << "a window of 150 ms does not close";
    window.sample(650);
    EXPECT_FLOAT_EQ(window.fps(), 25);
    EXPECT_STREQ(window.fpsText(), "25.0");

    // Nothing drawn (the application inactive): the rate falls to 0.
    window.sample(900);
    // The window from 650 to 900 closes with no frames in it, so sampling has to go on while
    // nothing is drawn.
    EXPECT_EQ(window.fps(), 0);
}

TEST(FrameRateWindow, TextHasOneDecimal)
{
    FrameRateWindow window;
    for (int i = 0; i < 299; ++i)
        window.frameDrawn();
    // 299 frames in 5 seconds are 59.8 per second; a rate rounded to whole frames would show here.
    window.sample(5000);
    EXPECT_STREQ(window.fpsText(), "59.8");
}

// ---- the loop's passes, driven with chosen times and events ----------------

// One pass's time and events, and what it must do.
struct PassCase {
    // A reading of the clock, not a length. The first pass of a case measures from 0, so a reading
    // of 100 gives 100 ms elapsed.
    Uint32 ticks;
    std::vector<SDL_Event> events;
    int elapsed; // handed to every update step
    int steps;
    bool drawn;
    // The pause asked for after the pass: 1 after a pass that draws, 10 while inactive.
    Uint32 wait;
};

// Key p pauses and resumes it, as a bound "pause" would.
class CountingEngine : public CEngine {
public:
    // One entry for each update step; the loop test empties it before every pass, while the
    // counters below run on through a case.
    std::vector<int> stepElapsed;
    int frames = 0;
    int deactivations = 0;
    int activations = 0;
    int pauses = 0;
    int resumes = 0;
    std::vector<int> inputs;

protected:
    // Keeps the value rather than the pointer, so it can still be compared once the pass is over.
    void update(int* elapsed) override { stepElapsed.push_back(*elapsed); }
    void render() override { ++frames; }
    void onActivate() override { ++activations; }
    void onDeactivate() override { ++deactivations; }
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
    void onInput(int code, std::int16_t pressed) override
    {
        // A release is stored as the negated code, so one list shows both the order and the kind:
        // pressing and releasing d gives 100, -100.
        inputs.push_back(pressed ? code : -code);
        // Only the press toggles; acting on the release as well would undo the pause at once.
        // Events are handled before the steps, so the pass that brings the key already runs none.
        if (code == SDLK_p && pressed)
            togglePause();
    }
};

// Inactive and paused passes treat time differently. An inactive pass does not move the point
// measured from, so after 100 the passes at 5000 and 10116 give 4900 and 10016. A paused pass does
// move it, so 5016 after 5000 gives 16. Even the long 10016 runs only one step, because the cap
// holds there too.
TEST(EngineLoop, EachPassFollowsTheLoopRules)
{
    const struct {
        const char* what;
        float maximum;
        float minimum;
        std::vector<PassCase> passes;
    } cases[] = {
        {"passes of 16 ms and one in the same millisecond",
         60, 30, {{100, {}, 100, 1, true, 1}, {116, {}, 16, 1, true, 1}, {116, {}, 0, 0, true, 1}}},
        {"a ratio of four runs four steps, each given the whole elapsed time",
         60, 15, {{100, {}, 100, 4, true, 1}, {120, {}, 20, 4, true, 1}}},
        {"equal rates run no step but draw", 60, 60, {{100, {}, 100, 0, true, 1}, {200, {}, 100, 0, true, 1}}},
        {"while inactive nothing runs, and the first active pass measures from the last active one",
         60, 30,
         {{100, {}, 100, 1, true, 1},
          {116, {activeEvent(0)}, 16, 0, false, 10},
          {5000, {}, 4900, 0, false, 10},
          {10116, {activeEvent(1)}, 10016, 1, true, 1}}},
        {"while paused passes draw but run no step, and the first pass after resuming measures from the last "
         "paused pass",
         60, 30,
         {{100, {}, 100, 1, true, 1},
          {116, {keyEvent(SDL_KEYDOWN, SDLK_p)}, 16, 0, true, 1},
          {5000, {}, 4884, 0, true, 1},
          {5016, {keyEvent(SDL_KEYDOWN, SDLK_p)}, 16, 1, true, 1},
          {5032, {}, 16, 1, true, 1}}},
        {"paused while minimised: the first active pass still runs no step",
         60, 30,
         {{100, {keyEvent(SDL_KEYDOWN, SDLK_p)}, 100, 0, true, 1},
          {116, {activeEvent(0)}, 16, 0, false, 10},
          {5000, {activeEvent(1)}, 4900, 0, true, 1},
          {5016, {keyEvent(SDL_KEYDOWN, SDLK_p)}, 16, 1, true, 1}}},
        {"a focus change alone leaves the loop running",
         60, 30, {{100, {activeEvent(0, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS)}, 100, 1, true, 1}}},
        {"a quit lets its pass update and draw", 60, 30, {{100, {plainEvent(SDL_QUIT)}, 100, 1, true, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.maximum_frame_rate = c.maximum;
        settings.minimum_frame_rate = c.minimum;
        CountingEngine engine;
        ChosenPasses source;
        engine.startLoop();
        for (const PassCase& expected : c.passes) {
            source.now = expected.ticks;
            source.events.assign(expected.events.begin(), expected.events.end());
            const int framesBefore = engine.frames;
            engine.stepElapsed.clear();
            const CEngine::Pass pass = engine.runPass(source);
            EXPECT_EQ(pass.elapsed, expected.elapsed) << "at " << expected.ticks;
            EXPECT_EQ(pass.steps, expected.steps) << "at " << expected.ticks;
            // A count and a value, so the parentheses matter: four steps at 20 ms are expected as
            // 20, 20, 20, 20. The elapsed time is not shared out among the steps.
            EXPECT_EQ(engine.stepElapsed, std::vector<int>(expected.steps, expected.elapsed)) << "at " << expected.ticks;
            EXPECT_EQ(pass.drawn, expected.drawn) << "at " << expected.ticks;
            EXPECT_EQ(engine.frames - framesBefore, expected.drawn ? 1 : 0) << "at " << expected.ticks;
            EXPECT_EQ(source.waited, expected.wait) << "at " << expected.ticks;
            EXPECT_TRUE(source.events.empty()) << "every event is handled in its pass";
        }
        // The expectation is read from the description, so the word "quit" may appear only in a
        // case that sends a quit event.
        EXPECT_EQ(engine.isQuitRequested(), std::string(c.what).find("quit") != std::string::npos);
        EXPECT_EQ(engine.deactivations, engine.activations) << "every case that deactivates activates again";
        EXPECT_EQ(engine.pauses, engine.resumes) << "every case that pauses resumes again";
        EXPECT_FALSE(engine.isPaused());
    }
    // The settings are global, and tests that run later expect the defaults.
    settings = Settings();
}

TEST(EngineLoop, InputReachesTheHookAndTheRateFallsToZeroWhileInactive)
{
    settings.maximum_frame_rate = 60;
    settings.minimum_frame_rate = 30;
    CountingEngine engine;
    ChosenPasses source;
    engine.startLoop();
    for (Uint32 ticks = 0; ticks <= 500; ticks += 10) {
        source.now = ticks;
        engine.runPass(source);
    }
    EXPECT_GT(engine.fps(), 90.0f) << "a pass every 10 ms";
    // All four events arrive in the pass at 510. The mouse motion has no code and must not reach
    // the hook, and the deactivation comes last, after both key events.
    source.events = {keyEvent(SDL_KEYDOWN, SDLK_d), plainEvent(SDL_MOUSEMOTION), keyEvent(SDL_KEYUP, SDLK_d),
                     activeEvent(0)};
    // These 590 ms are long enough for the window still open at 510 to close and for a whole one
    // without frames to follow, which brings the rate to exactly 0.
    for (Uint32 ticks = 510; ticks <= 1100; ticks += 10) {
        source.now = ticks;
        engine.runPass(source);
    }
    EXPECT_EQ(engine.inputs, (std::vector<int>{100, -100}));
    EXPECT_EQ(engine.deactivations, 1);
    EXPECT_EQ(engine.fps(), 0.0f);
    settings = Settings();
}

// Under the test's X server the switch works; where it does not, the window
// must stay as it was and the console say so.
TEST(EngineWindow, FullscreenSwitchesTheWindowAndBack)
{
    openTestWindow();
    // Never destroyed: its destructor shuts SDL down, closing the shared window.
    static CEngine* engine = new CEngine();
    // The flags are read through this one pointer after each switch, so the test relies on the
    // switch keeping the same surface.
    const SDL_Surface* screen = Graphics::instance().screen();
    const Uint32 windowed = screen->flags & SDL_FULLSCREEN;
    // Flipping the bit gives the opposite of the starting mode, whichever that was; the second
    // switch must lead back to it.
    for (Uint32 expected : {windowed ^ SDL_FULLSCREEN, windowed}) {
        CapturedOutput output;
        output.start();
        engine->toggleFullscreen();
        const std::string said = output.stop();
        // No output means that the switch worked. Otherwise the message must stand at the very
        // start of the output, since rfind from position 0 matches only there.
        if (said.empty())
            EXPECT_EQ(screen->flags & SDL_FULLSCREEN, expected);
        else
            EXPECT_EQ(said.rfind("3: The window cannot switch between fullscreen and windowed", 0), 0u) << said;
    }
    // Holds on both paths, as two switches cancel out and refused ones change nothing. The window
    // is shared with other tests, so it must end in its starting mode.
    EXPECT_EQ(screen->flags & SDL_FULLSCREEN, windowed);
}

} // namespace
