/*
 * Holds what all units share: choosing and reading a definition, and tying position, scale and
 * sprite together. The load comes first, because attachSprite sizes the sprite from the sheet that
 * readDefinition filled. Deletion is only marked here; the manager acts on it.
 */
#include "units/Unit.h"

#include "graphics/Sprite.h"
#include "units/UnitManager.h"

#include <cmath>

void Unit::update(const int* /*elapsedMs*/)
{
    const Unit* player = unitManager().player();
    if (player && distanceTo(player) > 2000.0f)
        markDeleted();
}

bool Unit::load(unsigned newId)
{
    id = newId;
    // Must precede readDefinition, since readField looks fields up by name and kind.
    name = LuaScript::instance()->getOneFromSeveral("meeting", kind);
    readDefinition();
    return true;
}

void Unit::readDefinition()
{
    // Replaces the old record, so a reference from sheet() does not outlive a reload.
    animation = std::make_unique<AnimationRecord>();
    readAnimation();
}

void Unit::readAnimation()
{
    AnimationRecord& record = *animation;
    readField("name", &record.name);
    // An entry may send the unit to another entry: every later read, here
    // and elsewhere, uses the name the entry gives.
    if (record.name != name)
        name = record.name;
    readField("image", &record.image);
    readField("height", &record.height);
    readField("width", &record.width);
    readField("imagecols", &record.imagecols);
    readField("imagerows", &record.imagerows);
    readField("imgx", &record.imgx);
    readField("imgy", &record.imgy);
}

const AnimationRecord& Unit::sheet() const
{
    static const AnimationRecord empty;
    return animation ? *animation : empty;
}

float Unit::distanceTo(const Unit* other) const
{
    if (!other)
        return 0.0f;
    const float dx = x - other->x;
    const float dy = y - other->y;
    return std::sqrt(dx * dx + dy * dy);
}

void Unit::setScale(float s)
{
    scale = s;
    if (sprite)
        sprite->setSize(s * static_cast<float>(sheet().width), s * static_cast<float>(sheet().height));
}

bool Unit::attachSprite(Sprite* newSprite)
{
    if (!newSprite)
        return false;
    sprite = newSprite;
    sprite->centred = true;
    sprite->screenFixed = false;
    sprite->quad.z = depth;
    // Needs the sprite set above, or only the factor would be stored and the sprite left unsized.
    setScale(1.0f);
    return true;
}

void Unit::setKind(int code)
{
    typeCode = code;
    // The player, code 1, is an "entity" too, as is any code other than 3 and 4.
    kind = code == 3 ? "plant" : code == 4 ? "corpse" : "entity";
}

void Unit::placeAt(float newX, float newY)
{
    x = newX;
    y = newY;
}
