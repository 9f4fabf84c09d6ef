#pragma once

#include <string>

// Draws the region "test" and the default ground around it the way the map
// does, from the image files in imagesDir, and writes it to path. For
// looking at the art; not part of the game's data.
bool writePreview(const std::string& imagesDir, const std::string& path);
