#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

// A unit that generated ground asks for: its type code and world position.
struct UnitPlacement {
    int typeCode;
    float x;
    float y;
};

// The units generated cells ask for, each grid position at most once a game
// (a cell culled and made again asks for nothing more), waiting for the
// units layer. It takes them in its update step: a unit made while a frame
// is drawn would show for that frame before it had a place or a frame.
class UnitPlacements {
public:
    void offer(int gx, int gy, const UnitPlacement& placement);
    // The waiting placements in the order offered; none wait afterwards.
    std::vector<UnitPlacement> take();

private:
    std::unordered_set<std::uint64_t> offered;
    std::vector<UnitPlacement> waiting;
};
