#pragma once

#include <map>
#include <string>
#include <vector>

// Where the entries of a config file's tables stand. Lua gives table fields
// no line numbers, so the file's text is scanned: every table entry is filed
// under the keys leading to it (type, config name, field, ...; a list entry
// under its position, counted from 1).
class SourceLines {
public:
    // False when the file cannot be read; every lookup then gives line 1.
    bool scan(const std::string& path);
    // The line of the entry the keys lead to, or of the nearest entry above
    // it that was found (line 1 when none was: a config built by code).
    int lineOf(const std::vector<std::string>& keys) const;

private:
    std::map<std::string, int> lines;
};
