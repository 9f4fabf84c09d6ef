#pragma once

#include "engine/PassSource.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingWriter;

// Passes taken from another source and recorded as they go: each pass's
// tick count and the events the loop acts on reach the writer once the
// next pass begins, or at finish().
class RecordingPassSource : public PassSource {
public:
    RecordingPassSource(PassSource& played, RecordingWriter& writer) : played(played), writer(writer) {}

    std::uint32_t ticks() override;
    bool nextEvent(SDL_Event* event) override;
    void wait(std::uint32_t milliseconds) override { played.wait(milliseconds); }
    bool hasNextPass() override { return played.hasNextPass(); }

    // Hands the last pass to the writer.
    void finish();
    std::size_t passCount() const { return passes; }

private:
    PassSource& played;
    RecordingWriter& writer;
    bool inPass = false;
    std::uint32_t previousTicks = 0;
    std::uint32_t passTicks = 0;
    std::vector<SDL_Event> events;
    std::string bytes;
    std::size_t passes = 0;
};
