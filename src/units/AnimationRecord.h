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

// Cuts the unit's sheet into the frame set of its name. The manager runs it
// for every unit it creates.
void registerFrames(const Unit& unit);
