#pragma once

#include <cstdlib>

// Converts a number to an int, truncating toward zero. Values outside
// [-limit, limit] are clamped to it and NaN gives 0, where a plain cast would
// be undefined.
inline int clampedInt(double value, double limit = 2147483647.0)
{
    if (value != value)
        return 0;
    if (value >= limit)
        return static_cast<int>(limit);
    if (value <= -limit)
        return -static_cast<int>(limit);
    return static_cast<int>(value);
}

// A config number read as an int: truncated toward zero, clamped to the
// whole int range, NaN 0.
inline int configInt(double value)
{
    if (value != value)
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// The int of a text's leading digits, after blanks and a sign, as atoi reads
// it ("12abc" is 12, "1e3" is 1), clamped to the int range where atoi's
// result would be undefined.
inline int leadingInt(const char* text)
{
    return configInt(static_cast<double>(std::strtol(text, nullptr, 10)));
}
