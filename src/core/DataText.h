#pragma once

#include <string>

// Texts read from data reach C paths and C strings, which end at the first
// NUL byte: a name holding one would silently name something else.
inline bool holdsNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

// The text with every NUL byte written as \0, for messages.
std::string shownText(const std::string& text);
