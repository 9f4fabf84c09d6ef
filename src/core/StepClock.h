#pragma once

// The update-step arithmetic of the main loop, in single precision. The step
// is 1 / maximum rate and the accumulator is capped at ratio x step, with
// ratio = maximum / minimum. Elapsed time is added in milliseconds while the
// step is a fraction of one, so any pass of 1 ms or more starts at the cap and
// runs the same number of steps.
class StepClock {
public:
    StepClock(float maximumFrameRate, float minimumFrameRate);

    // Adds one pass's elapsed milliseconds, returns how many update steps the
    // pass runs and keeps what is left for the next pass.
    // Never more than maximumSteps, whatever the rates: the checked settings
    // allow a ratio of at most 1000.
    int stepsFor(int elapsed);

    static constexpr int maximumSteps = 1000;

    float leftover() const { return carried; }

private:
    float step;
    float ratio;
    float carried = 0;
};
