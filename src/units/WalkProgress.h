#pragma once

// Tells a walk that gets nowhere from one that goes on: a walker thrown back
// by impassable ground walks to and fro in front of it without coming closer,
// while a free walk comes closer by most of the way it walks (its steps are
// never more than 45 degrees off the goal).
class WalkProgress {
public:
    // A walk begins this far from its goal.
    void start(float distance);
    // After a step of that length and game time, now this far from the goal:
    // true once the walk has not come closer by a tenth of the way walked for
    // a second of game time spent moving.
    bool stalled(float distance, float stepLength, int elapsedMs);

private:
    float closest = 0; // the distance when the walk last got on
    float wayWalked = 0; // walked since then
    int stalledMs = 0;
};
