#include "units/UnitManager.h"

#include "graphics/Graphics.h"
#include "units/Corpse.h"
#include "units/Entity.h"
#include "units/Player.h"

#include <algorithm>

UnitManager unitManager;
unsigned nextUnitId = 1;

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

} // namespace

UnitManager::UnitManager() : graphics(&Graphics::instance()), cursor(units.end()) {}

UnitManager::~UnitManager()
{
    removeAll();
}

void UnitManager::removeAll()
{
    while (!units.empty())
        removeUnit(units.back().get());
}

Unit* UnitManager::createUnit(int typeCode, float x, float y)
{
    std::unique_ptr<Unit> unit = makeUnit(typeCode);
    unit->setKind(typeCode);
    if (!unit->load(nextUnitId))
        return nullptr;
    if (!unit->attachSprite(graphics->createImageSprite(unit->sheet().image)))
        return nullptr;
    if (!unit->loadAnimation()) {
        graphics->destroySprite(unit->unitSprite());
        return nullptr;
    }
    registerFrames(*unit);
    unit->placeAt(x, y);

    Unit* made = unit.get();
    byId[made->unitId()] = units.insert(units.end(), std::move(unit));
    adjustCount(typeCode, +1);
    ++nextUnitId;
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
    const auto entry = byId.find(unit->unitId());
    if (entry == byId.end() || entry->second->get() != unit)
        return;
    if (unit == playerUnit)
        playerUnit = nullptr;
    adjustCount(unit->unitTypeCode(), -1);
    graphics->destroySprite(unit->unitSprite());
    const UnitList::iterator place = entry->second;
    if (place == cursor) {
        ++cursor;
        cursorMoved = true;
    }
    byId.erase(entry);
    units.erase(place);
}

void UnitManager::update(const int* elapsedMs)
{
    // Units made during the pass join the end of the list and are reached in it.
    for (cursor = units.begin(); cursor != units.end();) {
        cursorMoved = false;
        Unit* unit = cursor->get();
        if (unit->isDeleted())
            removeUnit(unit);
        else
            unit->update(elapsedMs);
        if (!cursorMoved)
            ++cursor;
    }
}

void UnitManager::draw()
{
    for (const auto& unit : units) {
        Sprite* sprite = unit->unitSprite();
        sprite->moveTo(unit->x, unit->y);
        sprite->texCoords = graphics->getFrame(unit->unitName(), static_cast<unsigned>(unit->currentFrame()));
    }
}

void UnitManager::notifyNewDay()
{
    for (const auto& unit : units)
        unit->onNewDay();
}

Unit* UnitManager::findUnit(unsigned id) const
{
    if (id == 0 || id > nextUnitId)
        return nullptr;
    const auto entry = byId.find(id);
    return entry == byId.end() ? nullptr : entry->second->get();
}

int UnitManager::countOfType(int typeCode) const
{
    const auto count = typeCounts.find(typeCode);
    return count == typeCounts.end() ? 0 : count->second;
}

void UnitManager::adjustCount(int typeCode, int delta)
{
    int& count = typeCounts[typeCode];
    count = std::max(count + delta, 0);
}

template <typename Matches>
Unit* UnitManager::nearest(const Unit* unit, float reach, Matches matches) const
{
    if (!unit)
        return nullptr;
    const float radius = unit->unitScale() * reach;
    float best = 9000.0f;
    Unit* result = nullptr;
    for (const auto& other : units) {
        if (other.get() == unit || !matches(other->unitKind()))
            continue;
        const float distance = unit->distanceTo(other.get());
        if (distance < radius && distance < best) {
            best = distance;
            result = other.get();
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
    const Unit* unit = unitManager.findUnit(id);
    if (!unit)
        return false;
    *x = unit->x;
    *y = unit->y;
    return true;
}
