#pragma once

#include "core/Current.h"
#include <string_view>

// What happens in the world, told as it happens to whoever listens: sound,
// feedback over the creatures, a recording of play. Units are named by id
// (0 for none), places by world position.
enum class WorldEventKind {
    hit, // unit hit other for amount at (x, y), other's place
    attackMissed, // the player's unit attacked with nothing in reach
    death, // unit died at (x, y); other is the unit it fought, if any
    eat, // unit took a bite of amount from other
    levelUp, // unit reached level amount
    step, // unit's walking frame moved on, at (x, y)
    newDay, // the day clock passed midnight
    partOfDay, // the day clock entered the part named name
    playerDeath, // the player's unit died at (x, y)
};

struct WorldEvent {
    WorldEventKind kind;
    unsigned unit = 0;
    unsigned other = 0;
    float amount = 0;
    float x = 0;
    float y = 0;
    // Valid only while the event is told.
    std::string_view name = {};
};

class WorldListener {
public:
    virtual ~WorldListener() = default;
    virtual void onWorldEvent(const WorldEvent& event) = 0;
};

// The one stream the world tells its events to; with no listener nothing is
// done.
class WorldEvents {
public:
    // None stops the telling; the listener is not owned.
    void setListener(WorldListener* newListener) { listener = newListener; }
    void tell(const WorldEvent& event) const
    {
        if (listener)
            listener->onWorldEvent(event);
    }

private:
    WorldListener* listener = nullptr;
};

// The event stream of the current game.
inline WorldEvents& worldEvents()
{
    return Current<WorldEvents>::get();
}
