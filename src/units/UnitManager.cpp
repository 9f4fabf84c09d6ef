/*
 * Keeps the units in a vector of slots sorted by id, with an index by id, a count per type and a
 * pointer to the player beside it. createUnit enters a unit in all of them only after each loading
 * step has succeeded, and removeUnit takes it out again. While a walk is on, removal just empties
 * the slot, and the slots are compacted when the walk ends. Drawing and the nearest searches pass
 * over empty slots.
 */
#include "units/UnitManager.h"

#include "graphics/Graphics.h"
#include "units/Corpse.h"
#include "units/Entity.h"
#include "units/Player.h"

#include <algorithm>


namespace {

std::unique_ptr<Unit> makeUnit(int typeCode)
{
    switch (typeCode) {
    case 1:
        return std::make_unique<Player>();
    case 2:
        return std::make_unique<Entity>();
    case 3:
        return std::make_unique<Plant>();
    case 4:
        return std::make_unique<Corpse>();
    default:
        return std::make_unique<Unit>();
    }
}

// How many units ahead the update step asks for memory: enough for it to
// arrive while the units in between update.
const std::size_t prefetchDistance = 8;
const std::size_t largestUnit = std::max({sizeof(Player), sizeof(Entity), sizeof(Corpse)});

// Asks for every cache line of a unit object. Prefetching never faults, so
// the lines past a smaller object do no harm.
void prefetchUnit(const Unit* unit)
{
    if (!unit)
        return;
    const char* bytes = reinterpret_cast<const char*>(unit);
    for (std::size_t offset = 0; offset < largestUnit; offset += 64)
        __builtin_prefetch(bytes + offset);
}

} // namespace

UnitManager::UnitManager() : graphics(&Graphics::instance()) {}

UnitManager::~UnitManager()
{
    removeAll();
}

void UnitManager::removeAll()
{
    // The flag stops removeUnit from compacting the vector, which would invalidate the reverse
    // iterators below. The earlier value is put back, so a call made during update leaves the
    // compaction to that pass.
    const bool outerWalk = walking;
    walking = true;
    for (auto slot = units.rbegin(); slot != units.rend(); ++slot)
        removeUnit(slot->unit.get());
    walking = outerWalk;
    if (!walking)
        closeGaps();
}

Unit* UnitManager::createUnit(int typeCode, float x, float y)
{
    std::unique_ptr<Unit> unit = makeUnit(typeCode);
    unit->setKind(typeCode);
    // The id is only borrowed until nextId is raised below, so a refused unit uses none up.
    if (!unit->load(nextId))
        return nullptr;
    if (!unit->attachSprite(graphics->createImageSprite(unit->sheet().image)))
        return nullptr;
    if (!unit->loadAnimation()) {
        // The unit does not own its sprite, so freeing the unit alone would leave the sprite
        // behind.
        graphics->destroySprite(unit->unitSprite());
        return nullptr;
    }
    registerFrames(*unit);
    unit->placeAt(x, y);

    Unit* made = unit.get();
    byId.insert(made->unitId(), made);
    // Appending keeps the slots sorted, because each id is higher than those before it;
    // removeUnit's binary search relies on that.
    units.push_back({made->unitId(), std::move(unit)});
    adjustCount(typeCode, +1);
    ++nextId;
    // The old player goes only once the new one is complete, so a refused replacement leaves it in
    // place. The removal comes before the assignment because removeUnit clears playerUnit when
    // given the current player.
    if (typeCode == 1) {
        removeUnit(playerUnit);
        playerUnit = made;
    }
    return made;
}

void UnitManager::removeUnit(Unit* unit)
{
    if (!unit)
        return;
    // Skips a unit that is not registered under its id. The id is read from the unit itself, so
    // the pointer must still refer to a living object.
    if (byId.find(unit->unitId()) != unit)
        return;
    if (unit == playerUnit)
        playerUnit = nullptr;
    adjustCount(unit->unitTypeCode(), -1);
    graphics->destroySprite(unit->unitSprite());
    byId.erase(unit->unitId());
    // An emptied slot keeps its id, so the order holds and the search works across gaps.
    const auto slot = std::lower_bound(units.begin(), units.end(), unit->unitId(),
                                       [](const Slot& s, unsigned id) { return s.id < id; });
    // Destroys the unit, so everything needed from it, its sprite and id included, is used before
    // this.
    slot->unit.reset();
    ++gaps;
    // With 10 slots the fifth gap leaves them alone, as 10 is not above 10; the sixth closes them
    // all.
    if (!walking && 2 * gaps > units.size())
        closeGaps();
}

void UnitManager::closeGaps()
{
    if (gaps == 0)
        return;
    units.erase(std::remove_if(units.begin(), units.end(), [](const Slot& s) { return !s.unit; }), units.end());
    gaps = 0;
}

void UnitManager::update(const int* elapsedMs)
{
    // Units made during the pass join the end and are reached in it; the
    // slots may move as they join, so each is read afresh by its index.
    walking = true;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i + prefetchDistance < units.size())
            prefetchUnit(units[i + prefetchDistance].unit.get());
        Unit* unit = units[i].unit.get();
        if (!unit)
            continue;
        // A unit that marks itself during its own update is still there for the rest of this pass
        // and is removed in the next one.
        if (unit->isDeleted())
            removeUnit(unit);
        else
            unit->update(elapsedMs);
    }
    walking = false;
    closeGaps();
}

void UnitManager::draw()
{
    for (const Slot& slot : units) {
        const Unit* unit = slot.unit.get();
        if (!unit)
            continue;
        Sprite* sprite = unit->unitSprite();
        sprite->moveTo(unit->x, unit->y);
        sprite->texCoords = graphics->getFrame(unit->unitName(), static_cast<unsigned>(unit->currentFrame()));
    }
}

void UnitManager::reloadDefinitions()
{
    // Comes before the loop, which registers the frames of each living unit again.
    graphics->forgetFrameSets();
    std::map<std::string, std::vector<std::string>> defined;
    for (const Slot& slot : units) {
        Unit* unit = slot.unit.get();
        if (!unit)
            continue;
        // The names of a kind are fetched once and kept for the other units of that kind.
        auto names = defined.find(unit->unitKind());
        if (names == defined.end()) {
            names = defined.emplace(unit->unitKind(), std::vector<std::string>()).first;
            LuaScript::instance()->getSubconfigsList(unit->unitKind(), &names->second);
        }
        // A unit whose definition went keeps the look it has.
        if (std::find(names->second.begin(), names->second.end(), unit->unitName()) != names->second.end()) {
            // A copy, because readDefinition replaces the record this string belongs to.
            const std::string image = unit->sheet().image;
            unit->readDefinition();
            if (unit->sheet().image != image)
                graphics->setSpriteImage(unit->unitSprite(), unit->sheet().image);
            // Applies the unit's present scale to the frame size just read, which may have
            // changed.
            unit->setScale(unit->unitScale());
        }
        // Also runs for units whose definition is gone, as their frame sets were forgotten too.
        registerFrames(*unit);
    }
}

void UnitManager::notifyNewDay()
{
    for (const Slot& slot : units)
        if (slot.unit)
            slot.unit->onNewDay();
}

Unit* UnitManager::findUnit(unsigned id) const
{
    // A cheap way out for ids never given; nextId itself passes but is not in the index yet.
    if (id == 0 || id > nextId)
        return nullptr;
    return byId.find(id);
}

int UnitManager::countOfType(int typeCode) const
{
    const auto count = typeCounts.find(typeCode);
    return count == typeCounts.end() ? 0 : count->second;
}

void UnitManager::adjustCount(int typeCode, int delta)
{
    int& count = typeCounts[typeCode];
    // The count stays at 0 when more is taken off than was added.
    count = std::max(count + delta, 0);
}

template <typename Matches>
Unit* UnitManager::nearest(const Unit* unit, float reach, Matches matches) const
{
    if (!unit)
        return nullptr;
    const float radius = unit->unitScale() * reach;
    // Also an upper limit: a unit 9000 or more away is not found, however large the reach.
    float best = 9000.0f;
    Unit* result = nullptr;
    for (const Slot& slot : units) {
        Unit* other = slot.unit.get();
        if (!other || other == unit || !matches(other->unitKind()))
            continue;
        const float distance = unit->distanceTo(other);
        // Both comparisons are strict. With scale 0.35 and reach 120 the radius is 42, so a unit
        // at 41 counts and one at 42 does not; a later unit at the best distance does not replace
        // the earlier one.
        if (distance < radius && distance < best) {
            best = distance;
            result = other;
        }
    }
    return result;
}

Unit* UnitManager::nearestOfKind(const Unit* unit, const std::string& kind, float reach) const
{
    return nearest(unit, reach, [&kind](const std::string& otherKind) { return otherKind == kind; });
}

Unit* UnitManager::nearestOfKinds(const Unit* unit, const std::vector<std::string>& kinds, float reach) const
{
    return nearest(unit, reach, [&kinds](const std::string& otherKind) {
        return std::find(kinds.begin(), kinds.end(), otherKind) != kinds.end();
    });
}

bool unitPosition(unsigned id, float* x, float* y)
{
    const Unit* unit = unitManager().findUnit(id);
    // Leaves x and y as the caller had them.
    if (!unit)
        return false;
    *x = unit->x;
    *y = unit->y;
    return true;
}
