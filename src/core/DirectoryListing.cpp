/*
 * Reads and sorts the whole folder in open(), so next() only walks a stored list and no folder
 * handle stays open between calls.
 */
#include "core/DirectoryListing.h"

#include <dirent.h>

#include <algorithm>

bool DirectoryListing::open(const std::string& directory)
{
    // Cleared first, so a failed open leaves an empty listing, not the previous folder's names.
    close();
    DIR* handle = opendir(directory.c_str());
    if (!handle)
        return false;
    while (const dirent* entry = readdir(handle))
        names.emplace_back(entry->d_name);
    closedir(handle);
    // std::string compares bytes as unsigned values, like memcmp.
    std::sort(names.begin(), names.end());
    return true;
}

bool DirectoryListing::next(std::string* name)
{
    if (position >= names.size())
        return false;
    *name = names[position++];
    return true;
}

void DirectoryListing::close()
{
    names.clear();
    position = 0;
}
