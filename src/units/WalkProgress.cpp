/*
 * Restarts the measurement from a new closest point, clearing both timers.
 */
#include "units/WalkProgress.h"

void WalkProgress::start(float distance, float walked)
{
    closest = distance;
    walkedAtClosest = walked;
    walkedBefore = walked;
    windowMs = 0;
    stalledMs = 0;
}
