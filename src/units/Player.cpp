/*
 * Steers a creature by stored input: setDirection records one axis at a time, and update passes
 * both to move once the base class has run. Attacking and eating pick their target through the
 * unit manager's nearest searches.
 */
#include "units/Player.h"

#include "config/Settings.h"
#include "units/UnitManager.h"
#include "world/WorldEvents.h"

namespace {

Player::StatsToggle statsToggle = nullptr;

} // namespace

Player::StatsToggle Player::setStatsToggle(StatsToggle toggle)
{
    const StatsToggle previous = statsToggle;
    statsToggle = toggle;
    return previous;
}

Player::Player()
{
    food.push_back("corpse");
}

void Player::readDefinition()
{
    DynamicUnit::readDefinition();
    // Set again on each failed read, so a reload that dropped the field returns to the default.
    if (!readField("reach", &reach))
        reach = 120.0f;
}

void Player::update(const int* elapsedMs)
{
    DynamicUnit::update(elapsedMs);
    if (!isDeleted())
        move(inputX, inputY, elapsedMs);
}

void Player::setDirection(short axis, int value)
{
    if (axis != 0)
        inputX = value;
    else
        inputY = value;
    // Letting go of one axis while the other is held leaves the frame alone.
    if (inputX == 0 && inputY == 0)
        resetFrame();
}

void Player::die()
{
    if (!settings.player_dies)
        return;
    worldEvents().tell({WorldEventKind::playerDeath, unitId(), 0, 0, x, y});
    DynamicUnit::die();
}

void Player::attackNearest()
{
    Unit* nearest = unitManager().nearestOfKind(this, "entity", reach);
    if (!nearest)
        worldEvents().tell({WorldEventKind::attackMissed, unitId(), 0, 0, x, y});
    attack(nearest);
}

void Player::eatNearest()
{
    // At a scale of 0.35 this reaches 35 pixels.
    eat(unitManager().nearestOfKinds(this, food, 100.0f));
}

void Player::togglePlayerStats()
{
    if (statsToggle)
        statsToggle();
}
