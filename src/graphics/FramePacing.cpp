#include "graphics/FramePacing.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// The loop's stack is kept while the browser draws (the build unwinds and
// rewinds it), and the page stays responsive between frames.
EM_JS(void, waitForAnimationFrame, (), {
    Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

void askForDisplayPacing() {}

void waitBeforeNextPass(std::uint32_t)
{
    waitForAnimationFrame();
}

#else

#include <cstdlib>

void askForDisplayPacing()
{
    const char* interval = std::getenv("PELLAMORE_SWAP_INTERVAL");
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, interval && *interval ? std::atoi(interval) : 1);
}

void waitBeforeNextPass(std::uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

#endif
