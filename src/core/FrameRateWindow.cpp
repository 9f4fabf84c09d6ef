/*
 * Divides the frames of a finished window by its real length: 15 frames in 300 ms give 50.
 */
#include "core/FrameRateWindow.h"

#include <cstdio>

void FrameRateWindow::sample(std::uint32_t now)
{
    // Unsigned, so the length stays right when the tick count wraps.
    const std::uint32_t length = now - fpsWindowStart;
    if (length < 250)
        return;
    rate = static_cast<float>(framesInWindow / (length / 1000.0));
    fpsWindowStart = now;
    framesInWindow = 0;
}

const char* FrameRateWindow::fpsText()
{
    std::snprintf(text, sizeof text, "%0.1f", rate);
    return text;
}
