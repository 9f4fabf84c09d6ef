#pragma once

#include "check/SourceLines.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The checker's findings, each "file:line: what is wrong, and what the game
// will do instead", printed sorted by file and line.
class Report {
public:
    // A finding about the entry the keys lead to (type, config name, field,
    // ...), in the file the config was last taken from.
    void about(const std::vector<std::string>& keys, const std::string& text);
    void at(const std::string& file, int line, const std::string& text);

    // Prints the findings; true when there were none.
    bool print(std::FILE* out) const;

private:
    struct Finding {
        std::string file;
        int line;
        std::string text;
    };
    std::vector<Finding> findings;
    std::map<std::string, SourceLines> scanned;
};

// The nearest of the names to a mistyped one, or "" when none is close.
std::string nearestName(const std::string& name, const std::vector<std::string>& names);
// The end of a finding: "; did you mean `x`? The game ..." with the nearest
// name, or "; the game ..." when none is near. The consequence is given in
// lower case, ending with its full stop.
std::string suggestion(const std::string& name, const std::vector<std::string>& names, std::string consequence);
