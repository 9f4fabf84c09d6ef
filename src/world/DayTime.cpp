/*
 * Runs the game clock and what hangs on it: the night overlay, the name of the part of the day and
 * the new-day announcement. update derives shade and name from the hour, and draw copies the shade
 * to the sprite that start made.
 */
#include "world/DayTime.h"

#include "config/Settings.h"
#include "core/Debug.h"
#include "graphics/Graphics.h"
#include "world/WorldEvents.h"

#include <algorithm>
#include <cmath>

DayTime::~DayTime()
{
    Graphics::instance().destroySprite(shadeSprite);
}

void DayTime::start(NewDay newDay, ShowName showName)
{
    announceNewDay = std::move(newDay);
    showPartName = std::move(showName);
    Graphics::instance().destroySprite(shadeSprite);
    shadeSprite = Graphics::instance().createRectSprite(0, 0, 4.0f, settings.windows_width, settings.windows_height);
    shadeSprite->color->red = 0;
    shadeSprite->color->green = 0;
    shadeSprite->color->blue = 0;
    shadeSprite->color->alpha = 255;
    if (settings.day_length <= 0)
        debug(3, "day_length is " + std::to_string(settings.day_length) + ": the day clock stands still.\n");
}

// With day_length 10 a day lasts 100000 ms, so a step of 1000 ms adds 0.24 hours; fmod wraps the
// result below 24.
void DayTime::update(const int* elapsedMs)
{
    // A day takes day_length × 10 seconds; without a length the hour stays.
    if (settings.day_length > 0)
        hour = static_cast<float>(
            std::fmod(hour + *elapsedMs * 24.0 / (settings.day_length * 10000.0), 24.0));
    if (hour > 22 || hour < 2) {
        shade = 128;
        if (hour < 2 && !newDayDone) {
            worldEvents().tell({WorldEventKind::newDay});
            if (announceNewDay)
                announceNewDay();
            newDayDone = true;
        }
        // Re-arms the announcement before midnight, so the hours from 0 to 2 announce once however
        // many updates fall in them.
        if (hour > 22)
            newDayDone = false;
        name = partNames[midnight];
    } else if (hour > 18) {
        // Dusk darkens evenly: 64 at hour 20, 128 at hour 22.
        shade = static_cast<int>(((hour - 18) / 4.0f) * 128);
        name = partNames[hour > 20 ? twilight : evening];
    } else if (hour < 6) {
        // The cap holds 128 until hour 4, then the shade fades: hour 5 gives 64.
        shade = std::min(128, static_cast<int>((1 - (hour - 2) / 4.0f) * 256));
        name = partNames[hour > 4 ? dawn : night];
    } else {
        shade = 0;
        name = partNames[hour < 11 ? morning : hour > 14 ? afternoon : noon];
    }
    if (name != toldName) {
        toldName = name;
        WorldEvent changed{WorldEventKind::partOfDay};
        changed.name = name;
        worldEvents().tell(changed);
    }
    if (showPartName)
        showPartName(name);
}

void DayTime::draw()
{
    // shownShade starts at -1, which update never yields, so the first draw replaces the opaque
    // 255 set by start.
    if (shade != shownShade && shadeSprite)
        shadeSprite->color->alpha = shade;
    shownShade = shade;
}
