#pragma once

#include "world/TileType.h"

// One created grid position of the map. The draw list points at `ground` and
// `back`, so a cell stays at one address from creation to removal.
struct MapCell {
    int serial = 0;
    int groundId = 0;
    int x = 0; // anchor in world pixels
    int y = 0;
    int gx = 0; // grid position
    int gy = 0;
    int backId = 0; // 0: no back tile
    float passability = 0;
    TileType ground; // placed copy of the ground tile type
    TileType back;   // placed copy of the back tile type, id -1 when there is none
};
