/*
 * Chooses the chain of pass sources the main loop runs on, then runs it and closes the recording.
 * A replay takes the place of the desktop's passes, and a recorder wraps whichever of the two was
 * chosen, so the replay is settled first. Files are opened and checked before the loop starts, so
 * a refusal comes before any pass has run.
 */
#include "engine/RecordedRun.h"

#include "core/Debug.h"
#include "core/RegularFile.h"
#include "engine/CEngine.h"
#include "engine/DataChecksum.h"
#include "engine/RecordingFormat.h"
#include "engine/RecordingPassSource.h"
#include "engine/RecordingWriter.h"
#include "engine/ReplayPassSource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Hours of play take a few megabytes; the whole file is held while it plays.
const std::size_t largestRecording = 256u << 20;

bool given(const char* path)
{
    return path && *path;
}

std::string hex(std::uint64_t value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string windowSize(const RecordingHeader& header)
{
    return std::to_string(header.windowWidth) + "x" + std::to_string(header.windowHeight);
}

bool readWholeFile(const char* path, std::string* bytes, std::string* reason)
{
    std::size_t size = 0;
    const char* why = nullptr;
    const int file = openRegularFile(path, &size, &why);
    if (file < 0) {
        *reason = why;
        return false;
    }
    int error = 0;
    std::size_t got = 0;
    // The size is checked before the memory is taken; a file over the limit is never loaded, and
    // its reason is set below.
    if (size <= largestRecording) {
        bytes->resize(size);
        error = readFully(file, &(*bytes)[0], size, &got);
        // Cuts off the zero bytes that resize() added beyond what was really read.
        bytes->resize(got);
    }
    close(file);
    if (size > largestRecording)
        *reason = "it is larger than 256 MiB";
    else if (error)
        *reason = std::strerror(error);
    return size <= largestRecording && !error;
}

// Why the recording cannot be replayed here, or nothing.
std::string unfit(const RecordingHeader& recorded, const RecordingHeader& here)
{
    // A recording holds only tick counts and events; everything else must come out of the same
    // data and window, so a difference in either refuses it.
    if (recorded.dataChecksum != here.dataChecksum)
        return "it was recorded with other data (data checksum " + hex(recorded.dataChecksum) + " there, "
            + hex(here.dataChecksum) + " here)";
    if (recorded.windowWidth != here.windowWidth || recorded.windowHeight != here.windowHeight)
        return "it was recorded in a window of " + windowSize(recorded) + ", and this one is " + windowSize(here);
    return "";
}

bool openReplay(const char* path, const RecordingHeader& here, RecordingReader* recording)
{
    std::string bytes;
    std::string reason;
    // A failed step has set the reason itself; unfit() runs only on a recording that opened, since
    // only then is its header known to be whole.
    if (readWholeFile(path, &bytes, &reason) && recording->open(std::move(bytes), &reason))
        reason = unfit(recording->header(), here);
    if (!reason.empty()) {
        debug(1, std::string("Cannot replay ") + path + ": " + reason + ".\n");
        return false;
    }
    debugf(1, "Replaying %zu passes from %s.\n", recording->passCount(), path);
    return true;
}

} // namespace

bool runRecorded(CEngine& engine, const char* recordPath, const char* replayPath)
{
    if (!given(recordPath) && !given(replayPath)) {
        engine.run();
        return true;
    }
    const RecordingHeader here{dataChecksum(), engine.windowWidth(), engine.windowHeight()};
    SdlPassSource desktop;
    PassSource* source = &desktop;
    RecordingReader recording;
    // The replay keeps references to the reader and the desktop, so it can be built before
    // openReplay() fills the reader; nothing is read through it until the loop runs.
    ReplayPassSource replay(recording, desktop);
    if (given(replayPath)) {
        if (!openReplay(replayPath, here, &recording)) {
            engine.finishLoop();
            return false;
        }
        source = &replay;
    }
    RecordingWriter writer;
    // This binds to the source chosen so far, so it has to come after the replay is settled. The
    // replayed bytes are in memory by now, and opening the same path for writing does not disturb
    // them.
    RecordingPassSource recorder(*source, writer);
    std::string reason;
    if (given(recordPath)) {
        if (!writer.open(recordPath, recordingHeaderLine(here), &reason)) {
            debug(1, std::string("Cannot record to ") + recordPath + ": " + reason + ".\n");
            engine.finishLoop();
            return false;
        }
        debug(1, std::string("Recording the game to ") + recordPath + ".\n");
        source = &recorder;
    }

    engine.run(*source);

    if (!given(recordPath))
        return true;
    // The recorder holds each pass back until the next begins, so the last one must be handed over
    // before close() writes out what is waiting.
    recorder.finish();
    if (!writer.close(&reason)) {
        debug(1, std::string("Recording to ") + recordPath + " failed: " + reason + ".\n");
        return false;
    }
    debugf(1, "Recorded %zu passes to %s.\n", recorder.passCount(), recordPath);
    return true;
}
