#pragma once

#include <string>

// The texts of shown numbers, whole however long: "43" for 42.6, "-3" for
// -3.2, and a bar's "value/maximum".
std::string wholeNumber(float value);
std::string barText(float value, float maximum);
