#include "units/WalkProgress.h"

namespace {

const int stallLimitMs = 1000;
// A share of the way walked, not of the distance a healthy walker covers, so
// a starving walker that crawls on is not taken for a stalled one.
const float leastProgress = 0.1f;

} // namespace

void WalkProgress::start(float distance)
{
    closest = distance;
    wayWalked = 0;
    stalledMs = 0;
}

bool WalkProgress::stalled(float distance, float stepLength, int elapsedMs)
{
    // A walker that does not move at all (no speed, no satiation) keeps its
    // goal as the design has it: only walking to and fro counts.
    if (!(stepLength > 0.0f))
        return false;
    wayWalked += stepLength;
    if (closest - distance > wayWalked * leastProgress) {
        start(distance);
        return false;
    }
    if (elapsedMs > 0)
        stalledMs = elapsedMs >= stallLimitMs - stalledMs ? stallLimitMs : stalledMs + elapsedMs;
    return stalledMs >= stallLimitMs;
}
