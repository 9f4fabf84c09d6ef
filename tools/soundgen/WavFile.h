#pragma once

#include "Wave.h"

#include <string>

// A wave as the bytes of a 16-bit mono PCM WAV file.
std::string wavBytes(const Wave& wave);
// False, after a message, when the file cannot be written.
bool writeWav(const Wave& wave, const std::string& path);
