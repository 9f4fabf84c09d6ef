#include "config/SettingRange.h"

#include <cmath>

bool withinRange(const SettingRange& range, bool read, double value)
{
    // Written so that NaN fails every comparison and so the check.
    if (!read || !(value >= range.low && value <= range.high))
        return false;
    if (!range.powerOfTwo)
        return true;
    int exponent = 0;
    return std::frexp(value, &exponent) == 0.5;
}
