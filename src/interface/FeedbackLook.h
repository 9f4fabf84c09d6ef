#pragma once

#include "graphics/Color.h"

#include <optional>
#include <string>

// How the feedback over the units looks: the config "game" of type
// "feedback". Missing numbers read as 0 and missing colours as black, but
// for the texts' shadow and the bar's back, which are then not drawn. Times
// are in milliseconds, sizes in pixels.
struct FeedbackLook {
    // False, with nothing read, when there is no such config.
    bool load();

    std::string font;
    int fontSize = 0; // of the hit numbers and "miss"
    int levelFontSize = 0;
    Color hitColor{0, 0, 0, 255};  // a hit on any unit but the player's
    Color hurtColor{0, 0, 0, 255}; // a hit on the player's creature
    Color missColor{0, 0, 0, 255};
    Color levelColor{0, 0, 0, 255};
    std::optional<Color> shadowColor; // one pixel right of and below each text
    int textShow = 0;
    float textRise = 0; // how far a text rises while it shows
    int barWidth = 0;
    int barHeight = 0;
    Color barColor{0, 0, 0, 255};
    std::optional<Color> barBackColor; // the empty part, with a frame of one pixel
    int barShow = 0; // from the last hit
    int fade = 0;    // the last part of its time over which a thing fades out
    float barY = 0;  // the bar's bottom edge above the top of the unit's picture
    float depth = 0;
};
