/*
 * Prints numbers by measuring the text first and writing it second, so no fixed buffer limits the
 * length.
 */
#include "interface/NumberText.h"

#include <cstdio>

namespace {

std::string formatted(const char* format, double a, double b)
{
    const int length = std::snprintf(nullptr, 0, format, a, b);
    if (length <= 0)
        return std::string();
    // One character more for the closing zero that snprintf writes; resize() cuts it off.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, a, b);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

std::string wholeNumber(float value)
{
    return formatted("%.0f", value, 0);
}

std::string barText(float value, float maximum)
{
    return formatted("%.0f/%.0f", value, maximum);
}
