#pragma once

#include "Raster.h"

#include <string>
#include <vector>

// One image file of the game: its pictures side by side, left to right.
struct PictureFile {
    std::string name;
    std::vector<Raster (*)()> pictures;
};

const std::vector<PictureFile>& pictureFiles();

// The file's pictures in one row, padded with transparency to a
// power-of-two width.
Raster sheetOf(const PictureFile& file);
