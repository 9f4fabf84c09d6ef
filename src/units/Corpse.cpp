/*
 * Adds a blood stain as a second sprite to what Plant draws. load() creates it only for a sheet
 * with more than one frame, and the first update() gives it its size and frame; texture
 * coordinates being set marks that as done. Later updates only move it along with the body.
 */
#include "units/Corpse.h"

#include "graphics/Graphics.h"

Corpse::~Corpse()
{
    Graphics::instance().destroySprite(bloodSprite);
}

bool Corpse::load(unsigned newId)
{
    if (!Plant::load(newId))
        return false;
    if (sheet().imagecols > 1 || sheet().imagerows > 1) {
        bloodSprite = Graphics::instance().createImageSprite(sheet().image);
        bloodSprite->centred = false;
        bloodSprite->screenFixed = false;
    }
    return true;
}

void Corpse::readDefinition()
{
    // The old image name is copied before the base reads the definition again, so the stain's
    // sprite changes only when the name differs.
    const std::string image = sheet().image;
    Plant::readDefinition();
    if (bloodSprite && sheet().image != image)
        Graphics::instance().setSpriteImage(bloodSprite, sheet().image);
}

void Corpse::update(const int* elapsedMs)
{
    Plant::update(elapsedMs);
    if (!bloodSprite)
        return;
    bloodSprite->setPosition(x - static_cast<float>(sheet().width / 4), y, depth - 1.0f);
    // The first update: the body moves beneath the living units, and the
    // stain takes the body's size and its frame.
    if (!bloodSprite->texCoords) {
        if (sprite)
            sprite->setPosition(0, 0, depth - 1.0f);
        bloodSprite->setSize(static_cast<float>(sheet().width) * scale, static_cast<float>(sheet().height) * scale);
        bloodSprite->texCoords = Graphics::instance().getFrame(name, 1);
    }
}

void Corpse::setBloodColour(int red, int green, int blue)
{
    if (!bloodSprite)
        return;
    bloodSprite->color->red = red;
    bloodSprite->color->green = green;
    bloodSprite->color->blue = blue;
}

void Corpse::setBloodGrey(int value)
{
    setBloodColour(value, value, value);
}
