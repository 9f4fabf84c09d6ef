#pragma once

// Keeps the world stocked around the player: the units that generated ground
// asked for, and at most one new creature and one new plant per update step
// just outside the window.
class Spawner {
public:
    void step();
};

struct SpawnPoint {
    float x;
    float y;
};

// A point in one of the four corner regions around the player's creature:
// at least half a window and less than a window away on each axis. Draws
// rand() four times; needs a player.
SpawnPoint spawnPoint();
