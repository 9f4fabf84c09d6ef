#include "units/Player.h"

#include "config/Settings.h"
#include "units/UnitManager.h"

namespace {

Player::StatsToggle statsToggle = nullptr;

} // namespace

void Player::setStatsToggle(StatsToggle toggle)
{
    statsToggle = toggle;
}

Player::Player()
{
    food.push_back("corpse");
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
    if (inputX == 0 && inputY == 0)
        resetFrame();
}

void Player::die()
{
    if (settings.player_dies)
        DynamicUnit::die();
}

void Player::attackNearest()
{
    attack(unitManager.nearestOfKind(this, "entity", 120.0f));
}

void Player::eatNearest()
{
    eat(unitManager.nearestOfKinds(this, food, 100.0f));
}

void Player::togglePlayerStats()
{
    if (statsToggle)
        statsToggle();
}
