/*
 * Passes everything through unchanged while gathering the current pass, which finish() encodes for
 * the writer.
 */
#include "engine/RecordingPassSource.h"

#include "engine/RecordingFormat.h"
#include "engine/RecordingWriter.h"

std::uint32_t RecordingPassSource::ticks()
{
    // The previous pass is complete only now, so it goes out before passTicks is overwritten.
    finish();
    passTicks = played.ticks();
    inPass = true;
    return passTicks;
}

bool RecordingPassSource::nextEvent(SDL_Event* event)
{
    if (!played.nextEvent(event))
        return false;
    if (isRecordedEvent(*event))
        events.push_back(*event);
    return true;
}

void RecordingPassSource::finish()
{
    // Before the first pass, or when called twice, there is nothing to hand over.
    if (!inPass)
        return;
    bytes.clear();
    appendRecordedPass(passTicks - previousTicks, events, &bytes);
    writer.append(bytes);
    previousTicks = passTicks;
    events.clear();
    inPass = false;
    ++passes;
}
