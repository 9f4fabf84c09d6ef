#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The text of the overlay that shows why the data was not reloaded: a
// heading, then the findings one a line, each cut to a width that fits the
// window, and at most a few of them, with a last line that tells how many
// more there are.
std::string findingsText(const std::vector<std::string>& findings);

// How much of the findings the overlay shows.
constexpr std::size_t shownFindings = 8;
constexpr std::size_t findingColumns = 112;
