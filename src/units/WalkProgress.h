#pragma once

#include <algorithm>

// Tells a walk that gets nowhere from one that goes on: a walker thrown back
// by impassable ground walks to and fro in front of it without coming closer,
// while a free walk comes closer by most of the way it walks (its steps are
// never more than 45 degrees off the goal). The distance to the goal is asked
// a few times a second of game time only, not at every step.
class WalkProgress {
public:
    // A walk begins this far from its goal, its walker having walked so far.
    void start(float distance, float walked);
    // After a step of that game time, the walker having walked so far: true
    // once the walk has not come closer by a tenth of the way walked for a
    // second of game time spent moving. distanceNow() gives the distance to
    // the goal.
    template <typename Distance>
    bool stalled(float walked, int elapsedMs, Distance distanceNow);

private:
    static constexpr int checkMs = 250;
    static constexpr int stallLimitMs = 1000;
    // A share of the way walked, not of the distance a healthy walker covers,
    // so a starving walker that crawls on is not taken for a stalled one.
    static constexpr float leastProgress = 0.1f;

    float closest = 0; // the distance when the walk last got on
    float walkedAtClosest = 0;
    float walkedBefore = 0; // at the last step
    int windowMs = 0; // moving game time since the last check
    int stalledMs = 0;
};

template <typename Distance>
bool WalkProgress::stalled(float walked, int elapsedMs, Distance distanceNow)
{
    // A walker that does not move at all (no speed, no satiation) keeps its
    // goal, as it always did: only walking to and fro counts.
    if (!(walked > walkedBefore))
        return false;
    walkedBefore = walked;
    windowMs = std::min(windowMs + std::max(elapsedMs, 0), stallLimitMs);
    if (windowMs < checkMs)
        return false;
    const float distance = distanceNow();
    if (closest - distance > (walked - walkedAtClosest) * leastProgress) {
        start(distance, walked);
        return false;
    }
    stalledMs = std::min(stalledMs + windowMs, stallLimitMs);
    windowMs = 0;
    return stalledMs >= stallLimitMs;
}
