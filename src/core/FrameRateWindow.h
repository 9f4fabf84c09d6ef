#pragma once

#include <cstdint>

// The measured frame rate: frames are counted over windows of at least
// 250 ms, and the rate of the last completed window is kept.
class FrameRateWindow {
public:
    // Called at the start of every loop pass, also while the application is
    // inactive, so the rate falls to 0 when nothing is drawn.
    void sample(std::uint32_t now);
    void frameDrawn() { ++framesInWindow; }

    float fps() const { return rate; }
    // The rate with one decimal ("%0.1f"), cut to fit 10 characters.
    const char* fpsText();

private:
    std::uint32_t fpsWindowStart = 0;
    int framesInWindow = 0;
    float rate = 0;
    char text[10] = {};
};
