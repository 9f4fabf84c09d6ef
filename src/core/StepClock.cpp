#include "core/StepClock.h"

StepClock::StepClock(float maximumFrameRate, float minimumFrameRate)
    : step(1 / maximumFrameRate), ratio(maximumFrameRate / minimumFrameRate)
{
}

int StepClock::stepsFor(int elapsed)
{
    float acc = elapsed + carried;
    if (acc > ratio * step)
        acc = ratio * step;
    int steps = 0;
    while (step < acc) {
        acc = acc - step;
        ++steps;
    }
    carried = acc;
    return steps;
}
