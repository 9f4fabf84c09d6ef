#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

// Writes a recording's bytes away from the main loop: a pass only appends to
// a buffer, and a thread of the writer's own writes the buffer out once a
// second, so a game that ends without closing the writer loses about its
// last second of passes, and never half a pass. Without threads each pass's
// bytes are written as they come.
class RecordingWriter {
public:
    RecordingWriter() = default;
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Creates the file and writes the first bytes at once; false, with the
    // reason, when the file cannot be made or written.
    bool open(const std::string& path, const std::string& firstBytes, std::string* reason);
    void append(const std::string& bytes);
    // Writes what is left and closes the file; false, with the reason, when
    // any write failed.
    bool close(std::string* reason);

private:
    void writeOut();

    std::FILE* file = nullptr;
    std::thread writer;
    std::mutex lock;
    std::condition_variable wake;
    std::string waiting;
    bool closing = false;
    // The errno of the first write that failed; read after the thread is joined.
    int failure = 0;
};
