#include "units/Spawner.h"

#include "config/Settings.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "world/Map.h"

#include <cstdlib>

namespace {

// value modulo range; 0 for a range below 1 (a window under 2 pixels, a
// level below 1), which would otherwise divide by zero.
int remainder(int value, int range)
{
    return range > 0 ? value % range : 0;
}

int randomSign()
{
    return std::rand() % 2 == 1 ? 1 : -1;
}

// A new unit; a creature gains levels as every stocked one does.
void stock(int typeCode, float x, float y)
{
    Unit* made = unitManager().createUnit(typeCode, x, y);
    auto* creature = typeCode == 2 ? dynamic_cast<DynamicUnit*>(made) : nullptr;
    auto* walker = dynamic_cast<DynamicUnit*>(unitManager().player());
    if (creature && walker) {
        // rand() is drawn before the level is read.
        const int draw = std::rand();
        creature->levelUp(remainder(draw, static_cast<int>(walker->param(Param::level))) + 3);
    }
}

} // namespace

SpawnPoint spawnPoint()
{
    const Unit* player = unitManager().player();
    const int halfWidth = settings.windows_width / 2;
    const int halfHeight = settings.windows_height / 2;
    const int mx = remainder(std::rand(), halfWidth) + halfWidth;
    const int sx = randomSign();
    const int my = remainder(std::rand(), halfHeight) + halfHeight;
    const int sy = randomSign();
    return {player->x + static_cast<float>(mx * sx), player->y + static_cast<float>(my * sy)};
}

void Spawner::step()
{
    // What generated ground asked for is made first, and only for a game
    // with a player, as the rest of the stock.
    const std::vector<UnitPlacement> placements = worldMap().takePlacements();
    if (!unitManager().player())
        return;
    for (const UnitPlacement& placement : placements)
        stock(placement.typeCode, placement.x, placement.y);
    if (unitManager().countOfType(2) < settings.max_spawn) {
        const SpawnPoint point = spawnPoint();
        stock(2, point.x, point.y);
    }
    if (unitManager().countOfType(3) < settings.max_edibles) {
        const SpawnPoint point = spawnPoint();
        stock(3, point.x, point.y);
    }
}
