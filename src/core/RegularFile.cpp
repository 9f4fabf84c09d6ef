/*
 * Opens first and judges the open descriptor afterwards, then reads in a loop that copes with
 * short reads. A descriptor returned here belongs to the caller, who must close it.
 */
#include "core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFile(const char* path, std::size_t* size, const char** reason)
{
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        *reason = std::strerror(errno);
        return -1;
    }
    // Checked on the open file: the name may be swapped for something else
    // at any time.
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        *reason = "not a regular file";
        return -1;
    }
    *size = static_cast<std::size_t>(info.st_size);
    return file;
}

int readFully(int file, char* buffer, std::size_t size, std::size_t* got)
{
    *got = 0;
    while (*got < size) {
        const ssize_t count = read(file, buffer + *got, size - *got);
        // A signal interrupted the read before it delivered any bytes, so it is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        // The file ending early still returns 0, so a caller must look at *got.
        if (count == 0)
            break;
        *got += static_cast<std::size_t>(count);
    }
    return 0;
}
