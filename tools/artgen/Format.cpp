/*
 * Measures the formatted text first, then prints it into a string that size.
 */
#include "Format.h"

#include <cstdarg>
#include <cstdio>

std::string format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list copy;
    // Measuring uses up its va_list, so printing needs another.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    // The extra byte holds the terminating null.
    std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    va_end(args);
    return text;
}
