// grab-window [--pid PID] [--wait SECONDS] [--after SECONDS] CAPTION FILE.png
//
// Waits up to --wait seconds for a top-level window with the caption (of the
// process PID, if given; the wait ends early when that process is gone), lets
// --after more seconds pass so that it can draw, and saves what it shows.
#include "PngWriter.h"
#include "WindowFinder.h"
#include "WindowGrab.h"

#include "core/Debug.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Options {
    long pid = 0;
    double waitSeconds = 0;
    double afterSeconds = 0;
    const char* caption = nullptr;
    const char* file = nullptr;
};

bool parseOptions(int argc, char** argv, Options* options)
{
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        if (end == argv[i + 1] || *end || value < 0 || value > 1e9)
            return false;
        if (!std::strcmp(argv[i], "--pid") && value == static_cast<long>(value))
            options->pid = static_cast<long>(value);
        else if (!std::strcmp(argv[i], "--wait"))
            options->waitSeconds = value;
        else if (!std::strcmp(argv[i], "--after"))
            options->afterSeconds = value;
        else
            return false;
    }
    if (argc - i != 2)
        return false;
    options->caption = argv[i];
    options->file = argv[i + 1];
    return true;
}

bool processGone(long pid)
{
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

Window waitForWindow(Display* display, const Options& options)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.waitSeconds);
    for (;;) {
        const Window window = findTopLevelWindow(display, options.caption, options.pid);
        if (window != None || processGone(options.pid) || std::chrono::steady_clock::now() >= deadline)
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool grab(Display* display, const Options& options)
{
    if (waitForWindow(display, options) == None) {
        debug(1, std::string("No window named \"") + options.caption + "\" appeared.\n");
        return false;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(options.afterSeconds));
    // Looked up again: the window may have gone while we waited.
    const Window window = findTopLevelWindow(display, options.caption, options.pid);
    RgbImage image;
    if (window == None || !grabWindow(display, window, &image)) {
        debug(1, std::string("Could not read the window \"") + options.caption + "\".\n");
        return false;
    }
    return writePng(options.file, image.width, image.height, 3, image.pixels.data());
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        debug(0, "Usage: grab-window [--pid PID] [--wait SECONDS] [--after SECONDS] CAPTION FILE.png\n");
        return 2;
    }
    Display* display = openDisplay();
    if (!display) {
        debug(1, "Cannot open the X display.\n");
        return 1;
    }
    const bool grabbed = grab(display, options);
    XCloseDisplay(display);
    return grabbed ? 0 : 1;
}
