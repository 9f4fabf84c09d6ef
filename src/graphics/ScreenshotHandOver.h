#pragma once

#include <string>

// Gives a written screenshot to the player. On a desktop the file in the
// working folder is all it takes; a page offers the file as a download, since
// its files vanish with it.
void handOverScreenshot(const std::string& path);
