#pragma once

// Shared helpers of the unit tests.

#include "ScratchFolder.h"

#include <string>

// Opens the one OpenGL window of the test process (SDL 1.2 has one video
// surface) and sets up the 2D projection the game uses. Later calls reuse it.
// Needs an X display: the test command runs the suite inside its own server.
void openTestWindow();

// Collects what is printed on standard output between start() and stop().
class CapturedOutput {
public:
    void start();
    std::string stop();

private:
    int savedFd = -1;
    std::string file;
};
