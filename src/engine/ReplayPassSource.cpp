/*
 * Serves the recorded passes, looking to the desktop only for a quit.
 */
#include "engine/ReplayPassSource.h"

#include "engine/RecordingFormat.h"

std::uint32_t ReplayPassSource::ticks()
{
    return recording.nextPass();
}

bool ReplayPassSource::nextEvent(SDL_Event* event)
{
    if (recording.nextEvent(event))
        return true;
    // Reached once the pass's recorded events are used up, so a quit comes after them.
    while (desktop.nextEvent(event))
        if (event->type == SDL_QUIT)
            return true;
    return false;
}

bool ReplayPassSource::hasNextPass()
{
    return recording.hasNextPass();
}
