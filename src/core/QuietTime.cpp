#include "core/QuietTime.h"

void QuietTime::changed(std::uint32_t now)
{
    last = now;
    pending = true;
}

bool QuietTime::due(std::uint32_t now)
{
    // Unsigned, so the difference stays right where the tick count wraps.
    if (!pending || now - last < quiet)
        return false;
    pending = false;
    return true;
}
