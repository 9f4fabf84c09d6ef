#pragma once

#include "config/LuaScript.h"
#include "engine/CEngine.h"
#include "core/Current.h"
#include "input/Bindings.h"
#include "interface/Interface.h"
#include "interface/UnitFeedback.h"
#include "scripts/ThreadManager.h"
#include "sound/SoundPlayer.h"
#include "units/Player.h"
#include "units/Spawner.h"
#include "units/UnitManager.h"
#include "world/Camera.h"
#include "world/DayTime.h"
#include "world/Map.h"
#include "world/TileTable.h"
#include "world/WorldEvents.h"

// Everything one game holds: its tiles and map, the view, the units and
// their ids, the interface, the key bindings, the script state with its
// coroutines, the day clock, the spawner, the stream of world events, the
// feedback shown over the units and the sounds it has loaded.
// Made, it is the current game that the subsystems' accessors reach (the one
// made before it, if any, waits); destroyed, it removes its units, widgets
// and textures, and the game before it is current again. So one process can
// play one game after another, each from nothing.
class WorldState {
public:
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // The game's start-up: the start-up script in the script state, then
    // the key bindings (their "exit" ends the given engine), the tile types,
    // the map, the day clock, whose part names go to the widget "time", the
    // look of the feedback over the units, and the sounds.
    // False, after its message, when the start-up script failed: the game
    // then has no player, no bindings and no map.
    bool start(CEngine* engine);
    // After the configs were reloaded: the key bindings, the tile types with
    // the cells of the map, the living units' definitions and the widgets
    // read them again in place. The units with their state, the view, the
    // day clock and the coroutines stay as they are.
    void reloadData();

    // The state the start-up script runs in, with its coroutines.
    LuaScript& scriptState() { return script; }
    DayTime& dayTime() { return clock; }
    Spawner& spawner() { return stock; }
    UnitFeedback& feedback() { return unitFeedback; }
    SoundPlayer& sounds() { return soundPlayer; }

private:
    TileTable tiles;
    Camera view;
    Map map{tiles, view};
    UnitManager units;
    Interface widgets;
    Bindings keys;
    LuaScript script;
    ThreadManager threads;
    WorldEvents events;
    DayTime clock;
    Spawner stock;
    UnitFeedback unitFeedback;
    SoundPlayer soundPlayer;
    Player::StatsToggle previousStatsToggle = nullptr;

    // Declared after what they make current, so they go first.
    MadeCurrent<TileTable> currentTiles{tiles};
    MadeCurrent<Camera> currentView{view};
    MadeCurrent<Map> currentMap{map};
    MadeCurrent<UnitManager> currentUnits{units};
    MadeCurrent<Interface> currentWidgets{widgets};
    MadeCurrent<Bindings> currentKeys{keys};
    MadeCurrent<ThreadManager> currentThreads{threads};
    MadeCurrent<WorldEvents> currentEvents{events};
};
