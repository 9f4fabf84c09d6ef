#pragma once

#include "rules/SourceLines.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The checker's findings, each "file:line: what is wrong, and what the game
// will do instead", printed sorted by file and line.
class Report {
public:
    struct Place {
        std::string file;
        int line;
    };
    // Where the entry the keys lead to (type, config name, field, entry of
    // the field's table, ...) stands: in the file it was last taken from, a
    // config's own or an extension's that changed that field or entry.
    Place place(const std::vector<std::string>& keys);
    // The line of the entry in a file given.
    int lineIn(const std::string& file, const std::vector<std::string>& keys);

    // A finding about the entry the keys lead to, at its place.
    void about(const std::vector<std::string>& keys, const std::string& text);
    void at(const std::string& file, int line, const std::string& text);

    // The findings as printed, "file:line: text", sorted by file and line.
    std::vector<std::string> lines() const;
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
