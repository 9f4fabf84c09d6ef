#pragma once

#include <string>

// printf-style formatting into a string, for the generated data files.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
