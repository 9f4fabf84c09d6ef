#pragma once

#include "core/Current.h"
#include "units/UnitIndex.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Graphics;
class Unit;

// Owns every unit: makes them by type code, runs and draws them in creation
// order, and is the one place where units are destroyed. Nothing outside
// keeps a unit across update steps: holders keep the unit's id and look it
// up again with findUnit, which finds nothing once the unit is gone.
class UnitManager {
public:
    UnitManager();
    ~UnitManager();
    UnitManager(const UnitManager&) = delete;
    UnitManager& operator=(const UnitManager&) = delete;

    // Type code 1 makes the player (replacing the one there is), 2 a creature,
    // 3 a plant, 4 a corpse, any other a plain unit. None when the unit was refused.
    Unit* createUnit(int typeCode, float x, float y);
    void removeUnit(Unit* unit);
    // Removes every unit, the last made first.
    void removeAll();
    // Removes the units marked deleted and updates the others, including those
    // made during the pass.
    void update(const int* elapsedMs);
    // Hands each unit's position and frame to its sprite.
    void draw();
    void notifyNewDay();
    // After the configs were reloaded: every living unit whose definition
    // is still there reads it again (its image, frame grid, walking frames
    // and fixed values; its state stays), and every sheet is cut anew.
    void reloadDefinitions();

    Unit* findUnit(unsigned id) const;
    int countOfType(int typeCode) const;
    void adjustCount(int typeCode, int delta);
    // The nearest other unit of the kind(s) strictly within unit's scale
    // times reach; of equally near ones the first made.
    Unit* nearestOfKind(const Unit* unit, const std::string& kind, float reach) const;
    Unit* nearestOfKinds(const Unit* unit, const std::vector<std::string>& kinds, float reach) const;

    Unit* player() const { return playerUnit; }
    // The id the next unit gets: 1 at start, raised by each unit made, never lowered.
    unsigned nextUnitId() const { return nextId; }
    std::size_t unitCount() const { return byId.size(); }

private:
    // Ids rise in creation order, so the slots are sorted by id.
    struct Slot {
        unsigned id;
        std::unique_ptr<Unit> unit; // none where a removed unit left a gap
    };

    template <typename Matches>
    Unit* nearest(const Unit* unit, float reach, Matches matches) const;
    // Drops the gaps removals left, keeping the creation order.
    void closeGaps();

    Graphics* graphics;
    // In creation order: the update pass walks them by index, reading the
    // slots one after another rather than chasing a node per unit. Removals
    // leave gaps, closed after the walk (outside one, once they are half the
    // slots), so the index the pass is at never shifts under it.
    std::vector<Slot> units;
    std::size_t gaps = 0;
    bool walking = false; // a walk over the slots is on: removals leave gaps until it ends
    UnitIndex byId;
    std::map<int, int> typeCounts;
    Unit* playerUnit = nullptr;
    unsigned nextId = 1;
};

// The unit manager of the current game.
inline UnitManager& unitManager()
{
    return Current<UnitManager>::get();
}

// The position of the managed unit with this id; false when it is gone. The
// camera follows units through it.
bool unitPosition(unsigned id, float* x, float* y);
