#include "core/Debug.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void debug(int level, const char* text)
{
    if (level <= 0)
        std::printf("%s", text);
    else if (level < 10)
        std::printf("%d: %s", level, text);
    // Unbuffered-like behaviour keeps the console in step with the game even
    // when standard output is a pipe (test harnesses, log redirection).
    std::fflush(stdout);
}

void debug(int level, const std::string& text)
{
    debug(level, text.c_str());
}

void debugf(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length >= 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        debug(level, buffer.data());
    }
    va_end(args);
}
