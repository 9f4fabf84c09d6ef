#include "core/DirectoryListing.h"

DirectoryListing::~DirectoryListing()
{
    close();
}

bool DirectoryListing::open(const std::string& directory)
{
    close();
    handle = opendir(directory.c_str());
    return handle != nullptr;
}

bool DirectoryListing::next(std::string* name)
{
    if (!handle)
        return false;
    const dirent* entry = readdir(handle);
    if (!entry)
        return false;
    *name = entry->d_name;
    return true;
}

void DirectoryListing::close()
{
    if (handle)
        closedir(handle);
    handle = nullptr;
}
