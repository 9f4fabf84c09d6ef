/*
 * Ties action names to functions that pass a pressed value on to the player's creature, the
 * engine, the graphics or the audio device. findAction gives the table entry for a name, and the
 * entry's function takes the engine and the value. Direction actions pass a zero on too, while the
 * others do nothing on zero. The table is constant, so entries stay valid for the whole run.
 */
#include "input/Actions.h"

#include "engine/CEngine.h"
#include "graphics/Graphics.h"
#include "sound/AudioDevice.h"
#include "units/Player.h"
#include "units/UnitManager.h"

namespace {

// The player's creature while it lives; a dead one marked for removal takes
// no more orders.
Unit* livingPlayer()
{
    // Looked up afresh for each order, so no pointer is kept to a creature that may be gone by the
    // next one.
    Unit* player = unitManager().player();
    return player && !player->isDeleted() ? player : nullptr;
}

// A direction action: the player's setDirection.
void steer(short axis, int value)
{
    // Zero goes through as well, so a direction can be set back; "down" with 1 sets axis 0 to -1.
    if (Unit* player = livingPlayer())
        player->setDirection(axis, value);
}

// A press-only action of the player's creature.
void actAsPlayer(std::int16_t pressed, void (Player::*order)())
{
    if (!pressed)
        return;
    // The cast gives null both without a living player and for a unit that is no Player; the order
    // is then dropped.
    if (auto* player = dynamic_cast<Player*>(livingPlayer()))
        (player->*order)();
}

// A press-only action of the game itself.
void actAsGame(std::int16_t pressed, CEngine* game, void (CEngine::*operation)())
{
    if (pressed && game)
        (game->*operation)();
}

// In the order a bound name is compared with them; the first match runs.
const Action actions[] = {
    {"up", [](CEngine*, std::int16_t pressed) { steer(0, pressed); }},
    {"down", [](CEngine*, std::int16_t pressed) { steer(0, -pressed); }},
    {"left", [](CEngine*, std::int16_t pressed) { steer(1, -pressed); }},
    {"right", [](CEngine*, std::int16_t pressed) { steer(1, pressed); }},
    {"toggleinterface", [](CEngine*, std::int16_t pressed) { actAsPlayer(pressed, &Player::togglePlayerStats); }},
    {"attack", [](CEngine*, std::int16_t pressed) { actAsPlayer(pressed, &Player::attackNearest); }},
    {"eat", [](CEngine*, std::int16_t pressed) { actAsPlayer(pressed, &Player::eatNearest); }},
    {"pause", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::togglePause); }, true},
    {"help", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::toggleHelp); }, true},
    {"fullscreen", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::toggleFullscreen); },
     true},
    {"exit", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::quit); }, true},
    {"screenshot",
     [](CEngine*, std::int16_t pressed) {
         if (pressed)
             Graphics::instance().takeScreenshot();
     },
     true},
    {"reload", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::reloadData); }, true},
    {"mute",
     [](CEngine*, std::int16_t pressed) {
         if (pressed)
             audioDevice().toggleMute();
     },
     true},
    {"newgame", [](CEngine* game, std::int16_t pressed) { actAsGame(pressed, game, &CEngine::newGame); }},
};

} // namespace

const Action* findAction(const std::string& name)
{
    // Names must match exactly, case included. The result points into the table, so the caller
    // must not free it.
    for (const Action& action : actions)
        if (name == action.name)
            return &action;
    return nullptr;
}

bool isAction(const std::string& name)
{
    return findAction(name) != nullptr;
}

std::vector<std::string> actionNames()
{
    std::vector<std::string> names;
    for (const Action& action : actions)
        names.emplace_back(action.name);
    return names;
}
