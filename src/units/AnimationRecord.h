#pragma once

#include <string>

class Unit;

// The sprite sheet of a unit as its definition describes it: a grid of
// equally sized frames, numbered row by row from the top left.
struct AnimationRecord {
    std::string name; // the frame set's name
    std::string image;
    int width = 0;
    int height = 0;
    int imagecols = 0;
    int imagerows = 0;
    int imgx = 0;
    int imgy = 0;
};

// True when the frames of the grid fit side by side into an image of that
// size and are at most maximumFrames. Without an image (a size
// of 0) only the count is checked.
constexpr int maximumFrames = 4096;
bool frameGridFits(const AnimationRecord& record, int imageWidth, int imageHeight);

// Cuts the unit's sheet into the frame set of its name; a grid that does not
// fit is refused with a message naming the unit's config. The manager runs it
// for every unit it creates.
void registerFrames(const Unit& unit);
