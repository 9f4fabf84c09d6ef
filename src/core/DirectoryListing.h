#pragma once

#include <string>
#include <vector>

// Lists the entries of one folder by name, without a path, in byte order of
// their names, whatever order the system keeps them in: files, subfolders
// and the entries "." and "..".
class DirectoryListing {
public:

    bool open(const std::string& directory);
    bool next(std::string* name);
    void close();

private:
    std::vector<std::string> names;
    size_t position = 0;
};
