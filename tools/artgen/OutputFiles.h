#pragma once

#include "Raster.h"

#include <functional>
#include <string>
#include <vector>

// Everything the generator writes: the images, for the images folder, and
// the data files, for the configs folder.

struct ImageFile {
    std::string name;
    std::function<Raster()> draw;
};

struct DefsFile {
    std::string name;
    std::string (*text)();
};

std::vector<ImageFile> imageFiles();
const std::vector<DefsFile>& defsFiles();

// The note at the top of every data file.
extern const char* const generatedNotice;
