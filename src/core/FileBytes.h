#pragma once

#include <cstddef>
#include <memory>
#include <string>

// The whole of a data file, read by the game itself so that a library that
// decodes it gets bytes, never a name it could be held up opening.
struct FileBytes {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
};

// Reads a regular file of at most `largest` bytes. False with the reason:
// "not a regular file", "larger than 64 MiB", or the system's.
bool readFileBytes(const std::string& path, std::size_t largest, FileBytes* contents, std::string* failure);
