#pragma once

#include "sound/SoundBank.h"
#include "sound/UnitSoundNames.h"
#include "world/WorldEvents.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>

// The sounds of one game: what the creatures' definitions name for their
// events and the ambience loop of each part of the day, played as the world
// tells its events. Units are looked up by id when an event comes; an effect
// is placed around the middle of the view. Without an open audio device it
// loads and plays nothing. Whatever it plays stops when it goes.
class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // After the start-up script has loaded the definitions: the sounds of
    // every creature definition and of the ambience, and the volumes.
    void load();
    void onWorldEvent(const WorldEvent& event);

private:
    using UnitSounds = std::array<Mix_Chunk*, unitSoundCount>;

    // The unit's sound for the event, from where the unit stands.
    void playUnitSound(unsigned unitId, UnitSound which);
    void playAt(Mix_Chunk* chunk, float x, float y);

    SoundBank bank;
    // By the name a unit reads its definition under.
    std::unordered_map<std::string, UnitSounds> creatureSounds;
    std::map<std::string, Mix_Chunk*, std::less<>> ambienceByPart;
    bool loaded = false;
    float effectsVolume = 0;
    float ambienceVolume = 0;
};
