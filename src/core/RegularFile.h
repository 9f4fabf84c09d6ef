#pragma once

#include <cstddef>

// Data files are read only when they are regular files: a FIFO or a device
// could hold the reader forever or stream without end, and a folder holds
// nothing to read. Plain functions with no destructors, so that a Lua error
// may pass through a caller.

// Opens the file for reading without blocking, so that not even a FIFO can
// hold the open, and refuses anything but a regular file. The descriptor and
// the file's size, or -1 and the reason ("not a regular file" or the
// system's).
int openRegularFile(const char* path, std::size_t* size, const char** reason);

// Reads until the buffer holds size bytes or the file ends; *got says how
// many came. 0, or the errno of a failed read.
int readFully(int file, char* buffer, std::size_t size, std::size_t* got);
