#pragma once

#include "Raster.h"

#include <functional>
#include <string>
#include <vector>

// Everything the generator writes: the images of the images folder.

struct ImageFile {
    std::string name;
    std::function<Raster()> draw;
};

std::vector<ImageFile> imageFiles();
