#pragma once

#include "Raster.h"

#include <optional>
#include <string>

// 8-bit RGBA PNG files. Failures print a message and give false or none.
bool writePng(const Raster& raster, const std::string& path);
std::optional<Raster> readPng(const std::string& path);
