#pragma once

#include <dirent.h>

#include <string>

// Lists the entries of one folder by name, without a path, in the order the
// system gives them: files, subfolders and the entries "." and "..".
class DirectoryListing {
public:
    DirectoryListing() = default;
    ~DirectoryListing();
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    bool open(const std::string& directory);
    bool next(std::string* name);
    void close();

private:
    DIR* handle = nullptr;
};
