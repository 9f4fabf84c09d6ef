#pragma once

#include <string>

// The text of a config file of widgets that reach far: `prefix`1 to
// `prefix``count`, one config a line from line 2 on, each but the last naming
// the next one `times` times in its "children". Once is a chain as deep as
// the count; twice is a tree that doubles with every level.
std::string widgetChain(const std::string& prefix, int count, int times);
