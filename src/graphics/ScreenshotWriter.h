#pragma once

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

// Encodes captured frames into their reserved files away from the frame
// loop: each frame gets a thread of its own, and finish() waits for them all.
class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    ~ScreenshotWriter() { finish(); }
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Takes the pixels (RGBA rows, the top row first) and the open file.
    void write(std::string path, std::FILE* file, std::vector<unsigned char> pixels, int width, int height);
    // Returns once every file handed over is written (or has failed).
    void finish();

private:
    std::vector<std::thread> workers;
};
