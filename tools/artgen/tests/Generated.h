#pragma once

#include "Raster.h"

#include <string>

// The image file of that name as the generator draws it, drawn once per
// test run: the unit sheets take seconds.
const Raster& generatedImage(const std::string& name);
