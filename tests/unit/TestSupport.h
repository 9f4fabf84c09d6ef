#pragma once

// Shared helpers of the unit tests.

#include <string>

// Opens the one OpenGL window of the test process (SDL 1.2 has one video
// surface) and sets up the 2D projection the game uses. Later calls reuse it.
// Needs an X display: the test command runs the suite inside its own server.
void openTestWindow();

// A fresh folder under /tmp that becomes the working folder for the life of
// the object; the previous working folder is restored afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return root; }
    // Writes a file (creating its folders) relative to the scratch folder.
    void write(const std::string& relativePath, const std::string& content) const;
    // Copies a file of the source tree (relative to the repository root) to
    // the same relative place in the scratch folder.
    void copyFromSource(const std::string& relativePath) const;
    void makeFolder(const std::string& relativePath) const;

private:
    std::string root;
    std::string previous;
};

// Collects what is printed on standard output between start() and stop().
class CapturedOutput {
public:
    void start();
    std::string stop();

private:
    int savedFd = -1;
    std::string file;
};
