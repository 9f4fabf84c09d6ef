#include "game/WorldState.h"

#include "graphics/Graphics.h"
#include "interface/Widget.h"
#include "scripts/QuitWatch.h"
#include "scripts/ScriptFunctions.h"

WorldState::WorldState()
{
    // The player's "toggleinterface" shows and hides its status panel.
    previousStatsToggle = Player::setStatsToggle([] { gameInterface().toggleWidget("pstats"); });
}

bool WorldState::start(CEngine* engine)
{
    watchForQuit(script.luaState());
    if (!registerScriptFunctions(script) || !script.runScript("init"))
        return false;
    keys.setEngine(engine);
    keys.load();
    tiles.load();
    map.load();
    // The clock keeps the widget "time": widgets live as long as the game,
    // and no script runs after start-up, so the widget found here stays.
    Widget* clockLabel = widgets.getWidgetByName("time");
    DayTime::ShowName showName;
    if (clockLabel)
        showName = [clockLabel](const std::string& name) { clockLabel->setText(name); };
    clock.start([] { unitManager().notifyNewDay(); }, showName);
    unitFeedback.load();
    soundPlayer.load();
    return true;
}

void WorldState::reloadData()
{
    keys.load();
    tiles.reload();
    map.reload();
    units.reloadDefinitions();
    // A font the old data lacked may be there now.
    Graphics::instance().forgetFailedFonts();
    widgets.reloadWidgets();
}

WorldState::~WorldState()
{
    // While this game is still current: what goes may look at its world.
    Player::setStatsToggle(previousStatsToggle);
    unitFeedback.clear();
    units.removeAll();
    widgets.deleteWidgets();
    Graphics::instance().releaseWorldTables();
}
