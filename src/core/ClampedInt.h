#pragma once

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
