#pragma once

#include <string>

// Writes a PNG file of 8-bit pixels given row by row, the top row first, each
// pixel `channels` bytes: 3 for RGB, 4 for RGBA. False, with a message, when
// it cannot (the message goes to standard error).
bool writePng(const std::string& path, int width, int height, int channels, const unsigned char* pixels);
