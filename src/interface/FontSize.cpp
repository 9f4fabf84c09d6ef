/*
 * Checks a font size against the schema's rule for a widget's "fontsize", so config check and
 * drawing share one range.
 */
#include "interface/FontSize.h"

#include "config/Schema.h"
#include "core/Debug.h"

int usableFontSize(int size, const std::string& owner)
{
    const NumberRule& sizes = schemaField("widget", "fontsize")->number;
    if (withinRange(sizes, size))
        return size;
    debug(3, owner + ": font size " + std::to_string(size) + " is " + rangeText(sizes) + "; its texts are not shown.\n");
    return 0;
}
