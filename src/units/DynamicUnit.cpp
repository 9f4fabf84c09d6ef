/*
 * Runs a creature's life on its parameters. update() lets the base call the timed act(), then
 * checks hp before exp, so a unit without hp dies even when a level is due. attack() makes the
 * attacker the victim's opponent, and die() later rewards that opponent as the killer. The
 * parameter fed ties the rest together: it scales speed and damage, decides whether a meal heals
 * or feeds, and is used up by walking, fighting and time. Hits, meals, steps, levels and deaths
 * are told to the world's listeners.
 */
#include "units/DynamicUnit.h"

#include "core/ClampedInt.h"
#include "core/Debug.h"
#include "graphics/ConfigColor.h"
#include "graphics/Sprite.h"
#include "units/Corpse.h"
#include "units/UnitManager.h"
#include "world/Map.h"
#include "world/WorldEvents.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

const char* const DynamicUnit::directionNames[8] = {"down", "leftdown", "left",  "leftup",
                                                    "up",   "rightup",  "right", "rightdown"};

namespace {

// Indices into directionNames.
enum { down, leftDown, left, leftUp, up, rightUp, right, rightDown };

} // namespace

bool DynamicUnit::load(unsigned newId)
{
    if (!Unit::load(newId))
        return false;
    // Starting hp is read here and not in readDefinition(), so reading a definition again does not
    // heal a living unit. hpmax copies it and must come after.
    readField("hp", &param(Param::hp));
    setParam(Param::hpmax, param(Param::hp));
    setParam(Param::fed, 100);
    setParam(Param::exp, 20);
    setParam(Param::expmax, 200);
    setParam(Param::level, 1);
    setParam(Param::days, 0);
    return true;
}

void DynamicUnit::readDefinition()
{
    AnimatedUnit::readDefinition();
    readField("damage", &param(Param::damage));
    readField("speed", &param(Param::speed));
    float perLevel = 0;
    // Cleared first, so a definition that lacks the field, or gives infinity or NaN, falls back to
    // the logarithm in levelUp().
    growth.reset();
    if (readField("growth", &perLevel) && std::isfinite(perLevel))
        growth = perLevel;
    readDirections();
}

bool DynamicUnit::loadAnimation()
{
    setScale(0.35f);
    return true;
}

void DynamicUnit::readDirections()
{
    // Read as numbers: NaN and frames beyond the ints must be seen before an
    // int conversion hides them.
    NumberListRecord table;
    readField("animation", &table);
    const AnimationRecord& grid = sheet();
    for (int i = 0; i < 8; ++i) {
        // A missing, short or unfit entry keeps these zeros, which walkingFrame() shows as frame
        // 0.
        directions[i] = {};
        const auto entry = table.find(directionNames[i]);
        if (entry == table.end() || entry->second.size() < 2)
            continue;
        const double first = entry->second[0];
        const double count = entry->second[1];
        if (directionFramesFit(first, count, grid))
            directions[i] = {configInt(first), configInt(count)};
        else
            debugf(3, "Config %s: animation %s with %s does not fit its %d x %d frames; walking that way shows "
                      "frame 0.\n",
                   name.c_str(), directionNames[i], directionFramesText(first, count).c_str(), grid.imagecols,
                   grid.imagerows);
    }
}

void DynamicUnit::update(const int* elapsedMs)
{
    AnimatedUnit::update(elapsedMs);
    if (param(Param::hp) <= 0.0f)
        die();
    else if (param(Param::exp) >= param(Param::expmax))
        levelUp(1);
}

void DynamicUnit::act()
{
    AnimatedUnit::act();
    float& fed = param(Param::fed);
    // Hunger grows with level: level 1 loses nothing, level 10 about 0.46 per action.
    if (fed > 1.0f)
        fed -= std::log(param(Param::level)) * 0.2f;
    if (opponent == 0)
        return;
    Unit* fought = target();
    if (!fought || fought->isDeleted() || fought->param(Param::hp) <= 0.0f || distanceTo(fought) >= 1000.0f)
        opponent = 0;
}

void DynamicUnit::onNewDay()
{
    addToParam(Param::days, 1.0f);
    addToParam(Param::exp, param(Param::level) * 10.0f);
}

void DynamicUnit::takeDamage(float amount)
{
    if (sprite) {
        sprite->color->red = 255;
        sprite->color->green = 0;
        sprite->color->blue = 0;
    }
    // Only hp is lowered here; death follows when update() next sees it at 0 or less.
    addToParam(Param::hp, -amount);
}

void DynamicUnit::attack(Unit* victim)
{
    if (!victim || victim == this)
        return;
    float& fed = param(Param::fed);
    if (fed > 1.0f)
        fed -= 0.1f;
    // fed is a reference, so the cost of this attack already counts: damage 10 at a remaining fed
    // of 50 hits for 5, and a starving unit still hits for 0.4.
    const float hit = std::max(param(Param::damage) * fed / 100.0f, 0.4f);
    // This replaces any earlier opponent, so the last attacker is the one fought back and
    // rewarded.
    if (auto* fighter = dynamic_cast<DynamicUnit*>(victim))
        fighter->opponent = id;
    victim->takeDamage(hit);
    worldEvents().tell({WorldEventKind::hit, id, victim->unitId(), hit, victim->x, victim->y});
}

void DynamicUnit::eat(Unit* meal)
{
    if (!meal || !meal->isEdible())
        return;
    const float fed = param(Param::fed);
    const float level = param(Param::level) == 0.0f ? 1.0f : param(Param::level);
    const float hp = param(Param::hp);
    const float hpmax = param(Param::hpmax);
    // Hunger makes the bite bigger: damage 10 at fed 50 bites 20.
    const float bite = param(Param::damage) / fed * 100.0f;
    meal->takeDamage(bite);
    worldEvents().tell({WorldEventKind::eat, id, meal->unitId(), bite, meal->x, meal->y});
    // All branches use fed from before the meal. Below 80 the bite only feeds, from 80 to below
    // 100 it feeds and heals by bite / level, and from 100 it heals by the whole bite.
    if (fed >= 80.0f && fed < 100.0f && hpmax > hp)
        setParam(Param::hp, std::min(hp + bite / level, hpmax));
    if (fed >= 100.0f) {
        setParam(Param::fed, 100.0f);
        if (hpmax > hp)
            setParam(Param::hp, std::min(hp + bite, hpmax));
    } else {
        const float gain = meal->param(Param::nutritive) * bite / level;
        setParam(Param::fed, std::min(fed + gain, 100.0f));
    }
}

void DynamicUnit::die()
{
    if (auto* corpse = dynamic_cast<Corpse*>(unitManager().createUnit(4, x, y))) {
        std::vector<int> colour;
        readField("bloodcolor", &colour);
        limitConfigColor(&colour, name, "bloodcolor");
        // Three or more numbers are red, green and blue; with one or two, the first is used as a
        // grey.
        if (colour.size() >= 3)
            corpse->setBloodColour(colour[0], colour[1], colour[2]);
        else if (!colour.empty())
            corpse->setBloodGrey(colour[0]);
        // The corpse holds as much food as the creature was fed: hpmax 200 at fed 50 leaves 100.
        corpse->setParam(Param::hp, param(Param::hpmax) * param(Param::fed) / 100.0f);
        corpse->setScale(scale);
    }
    Unit* killer = target();
    if (killer) {
        killer->addToParam(Param::exp, param(Param::hpmax) / param(Param::level));
        killer->addToParam(Param::kills, 1.0f);
    }
    worldEvents().tell({WorldEventKind::death, id, killer ? killer->unitId() : 0, 0, x, y});
    markDeleted();
}

void DynamicUnit::levelUp(int count)
{
    for (int i = 0; i < count; ++i) {
        const float level = param(Param::level) += 1.0f;
        const float grown = growth ? 0.35f + *growth * (level - 1.0f) : std::log(level) / std::log(40.0f);
        setScale(std::clamp(grown, 0.35f, 1.3f));
        const float hpmax = param(Param::hpmax);
        const float previousHpmax = hpmax == 0.0f ? 1.0f : hpmax;
        const float previousExpmax = param(Param::expmax);
        // Taken before hpmax grows, so the unit keeps its share of health: 50 of 100 becomes 60 of
        // 120 on reaching level 2.
        const float ratio = param(Param::hp) / previousHpmax;
        // Surplus experience carries over: 230 of 200 leaves 30.
        param(Param::exp) -= previousExpmax;
        param(Param::hpmax) += level * 10.0f;
        // Below level 40 the logarithm is negative: the next level comes a little sooner.
        param(Param::expmax) = previousExpmax + std::log(level / 40.0f);
        param(Param::hp) = param(Param::hpmax) * ratio;
        worldEvents().tell({WorldEventKind::levelUp, id, 0, level, x, y});
    }
}

Unit* DynamicUnit::target() const
{
    return unitManager().findUnit(opponent);
}

void DynamicUnit::resetFrame()
{
    if (direction)
        frame = direction->first;
}

int DynamicUnit::walkingFrame() const
{
    if (!direction)
        return frame;
    if (direction->count <= 1)
        return direction->first;
    // Whole strides in 64 bits: neither a distance beyond the int range nor a
    // first frame near its end may overflow; a distance that is not a number
    // counts none, and a frame past the ints is past every frame set.
    const long long strides =
        walked >= 0.0f && walked < 9.0e18f ? static_cast<long long>(walked) / static_cast<long long>(strideLength) : 0;
    // With first frame 8, count 4 and 130 pixels walked, 6 strides leave a remainder of 2, which
    // shows frame 10.
    const long long shown = direction->first + strides % direction->count;
    return static_cast<int>(std::clamp<long long>(shown, INT_MIN, INT_MAX));
}

void DynamicUnit::move(int dx, int dy, const int* elapsedMs)
{
    if (dx == 0 && dy == 0)
        return;
    const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    float& fed = param(Param::fed);
    // Dividing by the length keeps diagonal walking no faster than straight. Speed 200 at fed 100
    // covers 3.2 pixels in 16 ms.
    const float step =
        std::fabs(param(Param::speed) * fed) * (static_cast<float>(*elapsedMs) / 100000.0f) / length;
    float vx = static_cast<float>(dx) * step;
    float vy = static_cast<float>(dy) * step;
    scaleStep(&vx, &vy);

    const float distance = std::sqrt(vx * vx + vy * vy);
    // Counts the step after scaleStep(), steps thrown back included, and comes before faceAlong(),
    // which picks the frame from it.
    walked += distance;
    if (vx != 0.0f || vy != 0.0f)
        faceAlong(vx, vy);
    x += vx;
    y += vy;
    if (walked >= nextStride) {
        // The next multiple of the stride: at 47 pixels it becomes 60. A step across several
        // multiples is told once.
        nextStride = (std::floor(walked / strideLength) + 1.0f) * strideLength;
        worldEvents().tell({WorldEventKind::step, id, 0, 0, x, y});
    }
    if (fed > 1.0f)
        fed -= distance / 200.0f;
}

void DynamicUnit::scaleStep(float* vx, float* vy) const
{
    const MapCell* under = worldMap().cellAt(x, y);
    if (under && under->passability == 0.0f) {
        // Stuck in impassable terrain: a quarter of the way towards the
        // nearest passable neighbour, the first of equally near ones.
        int gx = clampedInt(x, MapView::limit);
        // Limited before becoming ints; screenToGrid then turns both into grid coordinates in
        // place.
        int gy = clampedInt(y, MapView::limit);
        worldMap().screenToGrid(gx, gy);
        float best = 9000.0f;
        int bi = 1;
        int bj = 1;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                if (i == 0 && j == 0)
                    continue;
                const MapCell* next = worldMap().findCell(gx + i, gy + j);
                if (!next || next->passability == 0.0f)
                    continue;
                const float ox = static_cast<float>(next->x) - x;
                const float oy = static_cast<float>(next->y) - y;
                const float d = std::sqrt(ox * ox + oy * oy);
                if (d < best) {
                    best = d;
                    bi = i;
                    bj = j;
                }
            }
        // If no neighbour was passable, bi and bj are still 1, so the pull goes to that diagonal
        // cell; if that cell does not exist, the step stays as it was.
        const MapCell* exit = worldMap().findCell(gx + bi, gy + bj);
        if (!exit)
            return;
        // A pull too small to be seen would never get the unit out.
        const auto visible = [](float v) { return v != 0.0f && std::fabs(v) < 0.01f ? std::copysign(0.3f, v) : v; };
        *vx = visible((static_cast<float>(exit->x) - x) / 4.0f);
        *vy = visible((static_cast<float>(exit->y) - y) / 4.0f);
        return;
    }
    // Stays 1 where there is no cell ahead. Passability 0.5 turns a step of 4 into 2, and a
    // blocked cell turns it into -2.
    float factor = 1.0f;
    if (const MapCell* ahead = worldMap().cellAt(x + *vx, y + *vy))
        // Into impassable terrain the step turns into half a step back.
        factor = ahead->passability == 0.0f ? -0.5f : ahead->passability;
    *vx *= factor;
    *vy *= factor;
}

void DynamicUnit::faceAlong(float vx, float vy)
{
    // The default covers the one case not tested below, a step straight to the right. Positive vy
    // is up.
    int index = right;
    if (vx < 0 && vy > 0)
        index = leftUp;
    else if (vx < 0 && vy < 0)
        index = leftDown;
    else if (vx > 0 && vy > 0)
        index = rightUp;
    else if (vx > 0 && vy < 0)
        index = rightDown;
    else if (vy > 0)
        index = up;
    else if (vy < 0)
        index = down;
    else if (vx < 0)
        index = left;
    direction = &directions[index];
    frame = walkingFrame();
}
