/*
 * Clamps a config's colour in place and reports each component it had to change.
 */
#include "graphics/ConfigColor.h"

#include "core/Debug.h"

#include <algorithm>

void limitConfigColor(std::vector<int>* colour, const std::string& config, const char* field)
{
    // A list shorter than three is checked as far as it goes; entries past the third stay
    // untouched.
    const size_t used = std::min(colour->size(), static_cast<size_t>(configColorComponents));
    for (size_t i = 0; i < used; ++i) {
        int& component = (*colour)[i];
        const int limited = colorComponent(component);
        if (limited == component)
            continue;
        debugf(3, "Config %s: %s component %zu = %d is outside 0 to 255; %d is used.\n", config.c_str(), field, i + 1,
               component, limited);
        component = limited;
    }
}
