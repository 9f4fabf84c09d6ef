#include "engine/CEngine.h"

#include "config/LuaScript.h"
#include "config/Settings.h"
#include "core/Debug.h"
#include "core/DirectoryListing.h"
#include "engine/InputCode.h"
#include "graphics/Graphics.h"
#include "sound/AudioDevice.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>

namespace {

// Short enough that events are still handled at once to a player's eye.
const Uint32 inactiveDelayMs = 10;

// Start-up failures that a player can mend, explained on standard error
// beside the console messages.
void explainMissingData()
{
    char folder[4096];
    const char* here = getcwd(folder, sizeof folder) ? folder : ".";
    std::fprintf(stderr,
                 "pellamore: the game's data was not found in %s/data/ (it reads data/scripts/configs.lua and "
                 "data/defs/). Run the game from the folder that holds data/.\n",
                 here);
}

void explainMissingDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        std::fprintf(stderr, "pellamore: the game needs a display to open its window, and DISPLAY is not set.\n");
}

} // namespace

CEngine::~CEngine()
{
    audioDevice().close();
    SDL_Quit();
}

void CEngine::init()
{
    debug(3, "Loading defaults.\n");
    if (!settings.load()) {
        debug(1, "Loading default configuration failed. Exiting.");
        // A settings folder that exists had its failure reported already.
        if (!DirectoryListing().open(LuaScript::configsDirectory()))
            explainMissingData();
        std::exit(1);
    }

    // Without a choice SDL falls back to a text-mode driver when no display
    // is reachable, fills the terminal with escape codes, and fails anyway.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    debug(1, "Initializing SDL...\t");
    std::atexit(SDL_Quit);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        debug(0, "[FAIL]\n");
        debug(1, std::string("Couldn't initialize SDL: ") + SDL_GetError() + "\n");
        explainMissingDisplay();
        std::exit(1);
    }

    setCaption("Loading...");
    if (!SDL_GetVideoInfo())
        debug(1, std::string("Video query failed: ") + SDL_GetError() + "\n");

    Graphics& graphics = Graphics::instance();
    graphics.setGlAttributes();
    if (!graphics.setScreen(
            SDL_SetVideoMode(settings.windows_width, settings.windows_height, 0, SDL_OPENGL | SDL_HWPALETTE))) {
        debug(0, "[FAIL]\n");
        debug(1, std::string("Unable to set up video: ") + SDL_GetError() + "\n");
        explainMissingDisplay();
        std::exit(1);
    }
    graphics.initGl(settings.windows_width, settings.windows_height);
    debug(0, "Done\n");

    audioDevice().start();
    openJoystick();
    additionalInit();
}

void CEngine::openJoystick()
{
    const int count = SDL_NumJoysticks();
    if (count <= 0)
        return;
    debugf(1, "%d joysticks were found:\n", count);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickName(i);
        debugf(2, "%s\n", name ? name : "");
    }
    SDL_JoystickEventState(SDL_ENABLE);
    joystick = SDL_JoystickOpen(0);
}

void CEngine::run()
{
    SdlPassSource desktop;
    run(desktop);
}

void CEngine::run(PassSource& source)
{
    startLoop();
    while (!quitRequested && source.hasNextPass())
        runPass(source);
    finishLoop();
}

void CEngine::startLoop()
{
    lastFrameTicks = 0;
    quitRequested = false;
    applyFrameRates();
    LuaScript::setFailuresEndTheProgram(false);
}

void CEngine::applyFrameRates()
{
    clock = StepClock(settings.maximum_frame_rate, settings.minimum_frame_rate);
}

CEngine::Pass CEngine::runPass(PassSource& source)
{
    Pass pass;
    now = source.ticks();
    frameRate.sample(now);
    pass.elapsed = static_cast<int>(now - lastFrameTicks);
    pumpEvents(source);
    if (inactive) {
        // Nothing is drawn or updated while minimised: without a pause the
        // loop would keep a core busy polling.
        source.wait(inactiveDelayMs);
        return pass;
    }

    afterEvents();
    int elapsed = pass.elapsed;
    // A paused pass takes no time from the clock and leaves its leftover as
    // it was, but still counts as the last pass.
    if (!paused)
        for (int steps = clock.stepsFor(elapsed); steps > 0; --steps, ++pass.steps)
            update(&elapsed);
    lastFrameTicks = now;

    frameRate.frameDrawn();
    render();
    pass.drawn = true;
    source.wait(1);
    return pass;
}

void CEngine::finishLoop()
{
    // Screenshots still being encoded are finished before anything goes.
    Graphics::instance().finishScreenshots();
    onExit();
    LuaScript::setFailuresEndTheProgram(true);
}

void CEngine::togglePause()
{
    paused = !paused;
    if (paused)
        onPause();
    else
        onResume();
}

void CEngine::toggleFullscreen()
{
    SDL_Surface* screen = Graphics::instance().screen();
    // An earlier failure's text would be taken for the reason of this one.
    SDL_ClearError();
    if (screen && SDL_WM_ToggleFullScreen(screen))
        return;
    const char* reason = SDL_GetError();
    debugf(3, "The window cannot switch between fullscreen and windowed%s%s.\n", *reason ? ": " : "", reason);
}

void CEngine::pumpEvents()
{
    SdlPassSource desktop;
    pumpEvents(desktop);
}

void CEngine::pumpEvents(PassSource& source)
{
    SDL_Event event;
    while (source.nextEvent(&event)) {
        if (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPACTIVE)) {
            inactive = event.active.gain == 0;
            if (inactive)
                onDeactivate();
            else
                onActivate();
        } else if (event.type == SDL_QUIT) {
            quit();
        }
        const InputCode input = translateEvent(event);
        if (input.code > 0)
            onInput(input.code, input.pressed);
    }
}

void CEngine::setCaption(const char* text)
{
    currentCaption = text;
    SDL_WM_SetCaption(text, nullptr);
}

int CEngine::windowWidth() const
{
    return settings.windows_width;
}

int CEngine::windowHeight() const
{
    return settings.windows_height;
}
