#include "core/StepClock.h"

#include <cmath>

StepClock::StepClock(float maximumFrameRate, float minimumFrameRate)
    : step(1 / maximumFrameRate), ratio(maximumFrameRate / minimumFrameRate)
{
    // A maximum rate that gives no positive finite step runs no steps at all.
    if (!(std::isfinite(step) && step > 0))
        step = 0;
}

int StepClock::stepsFor(int elapsed)
{
    float acc = elapsed + carried;
    if (acc > ratio * step)
        acc = ratio * step;
    int steps = 0;
    // Where acc is so much larger than step that subtracting it changes
    // nothing, only the bound ends the loop.
    while (step > 0 && step < acc && steps < maximumSteps) {
        acc = acc - step;
        ++steps;
    }
    carried = acc;
    return steps;
}
