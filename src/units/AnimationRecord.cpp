#include "units/AnimationRecord.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "units/Unit.h"

void registerFrames(const Unit& unit)
{
    const AnimationRecord& record = unit.sheet();
    const Sprite* sprite = unit.unitSprite();
    int textureWidth = 0;
    int textureHeight = 0;
    if (sprite && sprite->image) {
        textureWidth = sprite->image->width;
        textureHeight = sprite->image->height;
    } else {
        debug(3, "No animation for " + record.name + "\n");
    }
    Graphics::instance().createFrames(record.name, record.imagerows, record.imagecols, record.width, record.height,
                                      textureWidth, textureHeight);
}
