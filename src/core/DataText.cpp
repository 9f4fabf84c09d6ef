/*
 * Copies byte by byte, so text after a NUL still reaches the message.
 */
#include "core/DataText.h"

std::string shownText(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}
