/*
 * Turns world events into sounds. load() resolves the configured files to chunks once; afterwards
 * each unit event finds its chunk by the unit's name and passes through playUnitSound and playAt,
 * while a new part of the day cross-fades the ambience directly. Until load() has found an open
 * device, loaded stays false and events are ignored.
 */
#include "sound/SoundPlayer.h"

#include "config/LuaScript.h"
#include "config/Settings.h"
#include "sound/AudioDevice.h"
#include "sound/SoundPlacement.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <vector>

namespace {

// Long enough to be heard as the evening coming on, not as a cut.
constexpr int ambienceFadeMs = 3000;

} // namespace

SoundPlayer::~SoundPlayer()
{
    // The body runs before the members are destroyed, so playback stops while bank still exists.
    if (loaded)
        audioDevice().stopAll();
}

void SoundPlayer::load()
{
    if (!audioDevice().isOpen())
        return;
    loaded = true;
    // The products are taken once: master 0.5 and effects 0.8 give 0.4, and later changes of the
    // settings have no effect until load() runs again.
    effectsVolume = settings.master_volume * settings.effects_volume;
    ambienceVolume = settings.master_volume * settings.ambience_volume;
    LuaScript* config = LuaScript::instance();
    std::vector<std::string> names;
    config->getSubconfigsList("entity", &names);
    for (const std::string& name : names) {
        TextRecord named;
        config->get("sounds", name, "entity", &named);
        UnitSounds& sounds = creatureSounds[name];
        // The index serves both as UnitSound value and as name index, so the enum and
        // unitSoundNames must keep the same order. A missing or empty name leaves null, which
        // playAt skips.
        for (int i = 0; i < unitSoundCount; ++i) {
            const auto file = named.find(unitSoundNames[i]);
            sounds[i] = file != named.end() && !file->second.empty() ? bank.sound(file->second, "creature " + name)
                                                                     : nullptr;
        }
    }
    for (const auto& [part, file] : settings.ambience)
        if (!file.empty())
            ambienceByPart[part] = bank.sound(file, "the ambience at " + part);
}

void SoundPlayer::onWorldEvent(const WorldEvent& event)
{
    if (!loaded)
        return;
    switch (event.kind) {
    case WorldEventKind::hit:
        playUnitSound(event.unit, UnitSound::attack);
        playUnitSound(event.other, UnitSound::hit);
        break;
    case WorldEventKind::attackMissed:
        playUnitSound(event.unit, UnitSound::attack);
        break;
    case WorldEventKind::death:
        playUnitSound(event.unit, UnitSound::death);
        break;
    case WorldEventKind::eat:
        playUnitSound(event.unit, UnitSound::eat);
        break;
    case WorldEventKind::step:
        playUnitSound(event.unit, UnitSound::step);
        break;
    case WorldEventKind::partOfDay: {
        const auto loop = ambienceByPart.find(event.name);
        audioDevice().crossFadeAmbience(loop != ambienceByPart.end() ? loop->second : nullptr, ambienceVolume,
                                        ambienceFadeMs);
        break;
    }
    default:
        break;
    }
}

void SoundPlayer::playUnitSound(unsigned unitId, UnitSound which)
{
    const Unit* unit = unitManager().findUnit(unitId);
    // Plants and corpses have no sounds, whatever their names.
    if (!unit || unit->unitKind() != "entity")
        return;
    const auto sounds = creatureSounds.find(unit->unitName());
    if (sounds != creatureSounds.end())
        playAt(sounds->second[static_cast<int>(which)], unit->x, unit->y);
}

void SoundPlayer::playAt(Mix_Chunk* chunk, float x, float y)
{
    if (!chunk)
        return;
    const Camera& view = camera();
    // Half the window added to the view's corner gives its centre: with the left at 100 and a
    // width of 800, a unit at x 700 has dx 200.
    const float dx = x - (view.viewLeft() + static_cast<float>(settings.windows_width / 2));
    const float dy = y - (view.viewBottom() + static_cast<float>(settings.windows_height / 2));
    const Placement placed = placeEffect(dx, dy, settings.windows_width, settings.windows_height);
    if (placed.audible && placed.volume * effectsVolume > 0)
        audioDevice().playEffect(chunk, placed.volume * effectsVolume, placed.left, placed.right);
}
