/*
 * Moves bytes from append() to the file through a buffer shared with the writing thread. The lock
 * guards waiting and closing; file and failure are left to the thread until close() has joined it.
 */
#include "engine/RecordingWriter.h"

#include "core/Threads.h"

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

const std::chrono::seconds writeInterval(1);

// The errno of a write or flush that failed, or 0.
int writeAll(std::FILE* file, const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        return errno ? errno : EIO;
    return 0;
}

} // namespace

RecordingWriter::~RecordingWriter()
{
    std::string unused;
    close(&unused);
}

bool RecordingWriter::open(const std::string& path, const std::string& firstBytes, std::string* reason)
{
    file = std::fopen(path.c_str(), "wb");
    const int error = file ? writeAll(file, firstBytes) : errno;
    if (error) {
        *reason = std::strerror(error);
        if (file)
            std::fclose(file);
        file = nullptr;
        return false;
    }
    closing = false;
    failure = 0;
    if (threadsAvailable)
        writer = std::thread(&RecordingWriter::writeOut, this);
    return true;
}

void RecordingWriter::append(const std::string& bytes)
{
    if (!threadsAvailable) {
        if (!failure)
            failure = writeAll(file, bytes);
        return;
    }
    const std::lock_guard<std::mutex> guard(lock);
    waiting += bytes;
}

void RecordingWriter::writeOut()
{
    std::string writing;
    for (bool last = false; !last;) {
        {
            std::unique_lock<std::mutex> guard(lock);
            wake.wait_for(guard, writeInterval, [this] { return closing; });
            // Read under the same lock as the swap, so the last round takes everything appended
            // before close().
            last = closing;
            // Only the swap holds the lock; the slow write runs outside it and does not hold up
            // append().
            writing.swap(waiting);
        }
        // After one failure nothing more is written, so no later bytes follow a gap.
        if (!writing.empty() && !failure)
            failure = writeAll(file, writing);
        writing.clear();
    }
}

bool RecordingWriter::close(std::string* reason)
{
    // Also the way out for the destructor after an earlier close().
    if (!file)
        return true;
    if (writer.joinable()) {
        {
            const std::lock_guard<std::mutex> guard(lock);
            // Set under the lock, so the thread cannot miss it between testing closing and going
            // to sleep.
            closing = true;
        }
        wake.notify_one();
        writer.join();
    }
    if (std::fclose(file) != 0 && !failure)
        failure = errno ? errno : EIO;
    file = nullptr;
    if (failure)
        *reason = std::strerror(failure);
    return failure == 0;
}
