#include "game/WorldState.h"

#include "graphics/Graphics.h"
#include "interface/Widget.h"

WorldState::WorldState()
{
    // The player's "toggleinterface" shows and hides its status panel.
    previousStatsToggle = Player::setStatsToggle([] { gameInterface().toggleWidget("pstats"); });
}

WorldState::~WorldState()
{
    // While this game is still current: what goes may look at its world.
    Player::setStatsToggle(previousStatsToggle);
    units.removeAll();
    widgets.deleteWidgets();
    Graphics::instance().releaseWorldTables();
}
