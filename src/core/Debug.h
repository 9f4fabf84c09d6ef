#pragma once

#include <string>

// The console print of every subsystem. Level 0 or below prints the text
// alone, 1 to 9 prefix it with "level: ", 10 or more print nothing. No
// newline is added: texts carry their own.
void debug(int level, const char* text);
void debug(int level, const std::string& text);

// printf-style convenience for messages with numbers in them.
void debugf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
