#pragma once

#include <cstdint>

// Waits for a quiet time after the last of a run of changes: an editor saves
// a file in several steps, and the change counts once they are over.
class QuietTime {
public:
    explicit QuietTime(std::uint32_t quietMs) : quiet(quietMs) {}

    // A change at this time, in milliseconds.
    void changed(std::uint32_t now);
    // True once for a run of changes, at the first call when the quiet time
    // has passed since the last of them.
    bool due(std::uint32_t now);

private:
    std::uint32_t quiet;
    std::uint32_t last = 0;
    bool pending = false;
};
