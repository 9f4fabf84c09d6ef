#include "interface/FontSize.h"

#include "core/Debug.h"

int usableFontSize(int size, const std::string& owner)
{
    if (size >= 1 && size <= 999)
        return size;
    debug(3, owner + ": font size " + std::to_string(size) + " is outside 1 to 999; its texts are not shown.\n");
    return 0;
}
