#include "units/AnimationRecord.h"

#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The frames' own pixels must lie within the image; the gaps between them
// may run past its edge, as on sheets drawn without gaps. In 64 bits, so
// that no product of data values can wrap around.
bool sideFits(long long count, long long size, long long imageSide)
{
    return imageSide == 0 || count * size <= imageSide;
}

} // namespace

bool frameGridFits(const AnimationRecord& record, int imageWidth, int imageHeight)
{
    if (record.imagecols < 0 || record.imagerows < 0 || record.width < 0 || record.height < 0)
        return false;
    if (static_cast<long long>(record.imagecols) * record.imagerows > maximumFrames)
        return false;
    return sideFits(record.imagecols, record.width, imageWidth) && sideFits(record.imagerows, record.height, imageHeight);
}

bool directionFramesFit(double first, double count, const AnimationRecord& record)
{
    if (!(first >= 0) || !(count >= 0) || record.imagecols < 0 || record.imagerows < 0)
        return false;
    // In doubles, exact up to 2^53 frames: far beyond any grid that gets frames.
    const double frames = static_cast<double>(record.imagecols) * record.imagerows;
    return std::trunc(first) + std::max(std::trunc(count), 1.0) <= frames;
}

std::string directionFramesText(double first, double count)
{
    char text[80];
    std::snprintf(text, sizeof text, "first frame %.14g and count %.14g", first, count);
    return text;
}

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
    if (!frameGridFits(record, textureWidth, textureHeight)) {
        debugf(3, "Config %s: %d x %d frames of %dx%d pixels do not fit its %dx%d image (or are more than %d); "
                  "the unit has no frames.\n",
               record.name.c_str(), record.imagecols, record.imagerows, record.width, record.height, textureWidth,
               textureHeight, maximumFrames);
        return;
    }
    Graphics::instance().createFrames(record.name, record.imagerows, record.imagecols, record.width, record.height,
                                      textureWidth, textureHeight);
}
