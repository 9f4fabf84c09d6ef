#pragma once

#include "TextMatch.h"

// The rows of the shipped status panel in the window's top left corner, as
// its widget configs place them: the three bars, then the numbers. Looking
// within a row, not the whole panel, keeps the text search quick in a
// sanitizer build.
namespace shippedPanel {

inline Area row(int top)
{
    return {10, top, 220, 24};
}
const Area hpRow = row(17);
const Area fedRow = row(43);
const Area expRow = row(69);
const Area numberRow = row(96);

} // namespace shippedPanel
