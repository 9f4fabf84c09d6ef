#pragma once

#include "engine/PassSource.h"

class RecordingReader;

// The passes of a recording, one after the other as fast as the loop runs
// them: no pass waits. The desktop's events are drained and dropped, so
// that keys pressed meanwhile change nothing, except a quit (a closed
// window, SIGTERM), which ends the replay after its pass.
class ReplayPassSource : public PassSource {
public:
    ReplayPassSource(RecordingReader& recording, PassSource& desktop) : recording(recording), desktop(desktop) {}

    std::uint32_t ticks() override;
    bool nextEvent(SDL_Event* event) override;
    void wait(std::uint32_t) override {}
    bool hasNextPass() override;

private:
    RecordingReader& recording;
    PassSource& desktop;
};
