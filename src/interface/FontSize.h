#pragma once

#include <string>

// The font size a text is drawn at: the size itself when it lies within 1 to
// 999, else 0 (the text then shows nothing) after a message naming the owner
// of the texts ("Widget fps").
int usableFontSize(int size, const std::string& owner);
