/*
 * Adds up elapsed time in update() and calls the virtual act() when the interval is reached, so
 * derived units put their periodic rules there; reading a definition also takes the interval from
 * the settings again.
 */
#include "units/AnimatedUnit.h"

#include "config/Settings.h"
#include "graphics/Sprite.h"

AnimatedUnit::AnimatedUnit() : actionInterval(settings.action_interval) {}

void AnimatedUnit::readDefinition()
{
    Unit::readDefinition();
    actionInterval = settings.action_interval;
}

void AnimatedUnit::update(const int* elapsedMs)
{
    Unit::update(elapsedMs);
    actionTimer += *elapsedMs;
    // The time above the interval is dropped: at most one action per step.
    if (actionTimer >= actionInterval) {
        actionTimer = 0;
        act();
    }
}

void AnimatedUnit::act()
{
    if (!sprite)
        return;
    Color& colour = *sprite->color;
    if (colour.red != 255 || colour.green != 255 || colour.blue != 255)
        colour.red = colour.green = colour.blue = 255;
}
