/*
 * Opens, measures and reads one file in a single pass; the failure text doubles as the result,
 * since an empty one means success.
 */
#include "core/FileBytes.h"

#include "core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

bool readFileBytes(const std::string& path, std::size_t largest, FileBytes* contents, std::string* failure)
{
    const char* reason = nullptr;
    const int file = openRegularFile(path.c_str(), &contents->size, &reason);
    failure->assign(file < 0 ? reason : "");
    // Checked before the buffer is allocated, so an oversized file costs no memory; a file of
    // exactly largest bytes passes.
    if (file >= 0 && contents->size > largest) {
        *failure = "larger than " + std::to_string(largest >> 20) + " MiB";
    } else if (file >= 0) {
        // Memory that cannot be had fails the file like one that cannot be read.
        contents->bytes.reset(new (std::nothrow) unsigned char[contents->size]);
        std::size_t got = 0;
        const int readError =
            contents->bytes ? readFully(file, reinterpret_cast<char*>(contents->bytes.get()), contents->size, &got)
                            : ENOMEM;
        // A file that shrank after it was opened yields fewer bytes than its stated size, without
        // counting as a failure.
        contents->size = got;
        if (readError != 0)
            *failure = std::strerror(readError);
    }
    if (file >= 0)
        close(file);
    return failure->empty();
}
