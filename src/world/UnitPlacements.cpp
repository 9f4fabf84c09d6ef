/*
 * Queues units for generated cells, remembering each position even after its placement is taken.
 */
#include "world/UnitPlacements.h"

#include <utility>

void UnitPlacements::offer(int gx, int gy, const UnitPlacement& placement)
{
    // The 32-bit casts keep a negative gy out of the upper half: (1, -1) gives 0x00000001FFFFFFFF.
    const std::uint64_t position = static_cast<std::uint64_t>(static_cast<std::uint32_t>(gx)) << 32 |
                                   static_cast<std::uint32_t>(gy);
    if (offered.insert(position).second)
        waiting.push_back(placement);
}

std::vector<UnitPlacement> UnitPlacements::take()
{
    return std::exchange(waiting, {});
}
