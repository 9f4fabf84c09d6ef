#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Encodes captured frames into their reserved files away from the frame
// loop: each frame gets a thread of its own, joined once it is done when the
// next frame is handed over, and finish() waits for them all. Without
// threads a frame is encoded as it is handed over. A written file goes to
// the player (handOverScreenshot).
class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    ~ScreenshotWriter() { finish(); }
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Takes the pixels (RGBA rows, the top row first) and the open file; the
    // file is opaque whatever alpha the pixels have.
    void write(std::string path, std::FILE* file, std::vector<unsigned char> pixels, int width, int height);
    // Returns once every file handed over is written (or has failed).
    void finish();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Worker> workers;
};
