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

// True when a walking direction's first frame and count, as its definition
// gives them, name frames of the grid: neither is negative or not a number,
// and the first frame plus the count (at least one frame) stay within
// imagecols x imagerows. Numbers count as truncated toward zero, as ints are
// read.
bool directionFramesFit(double first, double count, const AnimationRecord& record);
// "first frame 8 and count 4", the numbers as Lua prints them.
std::string directionFramesText(double first, double count);

// Cuts the unit's sheet into the frame set of its name; a grid that does not
// fit is refused with a message naming the unit's config. The manager runs it
// for every unit it creates.
void registerFrames(const Unit& unit);
