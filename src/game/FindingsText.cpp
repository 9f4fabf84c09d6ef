/*
 * Builds the overlay's message from the heading, the capped findings and a count of the rest.
 */
#include "game/FindingsText.h"

std::string findingsText(const std::vector<std::string>& findings)
{
    std::string text = "The data was not reloaded; the game goes on with what it had:\n";
    for (std::size_t i = 0; i < findings.size() && i < shownFindings; ++i) {
        const std::string& line = findings[i];
        // A line of 113 characters keeps its first 109 and gains three dots, which makes 112.
        text += line.size() > findingColumns ? line.substr(0, findingColumns - 3) + "..." : line;
        text += "\n";
    }
    if (findings.size() > shownFindings) {
        const std::size_t more = findings.size() - shownFindings;
        text += "and " + std::to_string(more) + (more == 1 ? " more finding" : " more findings") +
                " (see the console)\n";
    }
    return text;
}
