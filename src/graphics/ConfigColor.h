#pragma once

#include <string>
#include <vector>

// Colours in configs are lists of numbers: red, green and blue first.
constexpr int configColorComponents = 3;

// A component as the game uses it: one outside 0 to 255 becomes the nearer
// end, where the byte glColor4ub takes would wrap it around (256 is black).
constexpr int colorComponent(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// Brings the first components of a colour list into 0 to 255, with a message
// naming the config and the field for each one that was outside.
void limitConfigColor(std::vector<int>* colour, const std::string& config, const char* field);
