#pragma once

#include <chrono>
#include "RgbImage.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/types.h>

// Xlib's macros (None, Bool, Status) clash with GoogleTest, so its types are
// only named here.
struct _XDisplay;
using XWindowId = unsigned long;

// One run of the real game binary in a working folder. Standard output and
// standard error are collected while the test waits; every wait has a
// deadline generous enough for a loaded machine and a sanitizer build, so a
// broken game fails the test instead of hanging it. A game still running when
// the object goes is killed.
class GameProcess {
public:
    explicit GameProcess(const std::string& workingFolder);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The game starts without this environment variable.
    void removeVariable(const std::string& name)
    {
        removedVariables.insert(name);
        setVariables.erase(name);
    }
    // The game starts with this environment variable. Unless a test says
    // otherwise, SDL_AUDIODRIVER is "dummy": machines without a sound card
    // have SDL's ALSA driver print to standard error, and a test makes no
    // noise.
    void setVariable(const std::string& name, const std::string& value) { setVariables[name] = value; }
    bool start();

    // True once the game's top-level window shows the caption; false when
    // the game ends first or the deadline passes.
    bool waitForCaption(const std::string& caption);
    // True once a grab of the game's window (found by waitForCaption) shows
    // what `shows` looks for; the last grab is left in `picture`.
    bool waitForPicture(const std::function<bool(const RgbImage&)>& shows, RgbImage* picture);
    // True once the text has appeared on standard output.
    bool waitForOutput(const std::string& text);
    // True when the game is still running after that many milliseconds.
    bool keepsRunningFor(int milliseconds);
    // True once the game has ended.
    bool waitForExit();
    // Sends SIGTERM (SDL turns it into a quit event) and waits for the end.
    bool stop();

    bool running() const { return pid > 0 && !ended; }
    // The game's processor time so far (user and system), in seconds; -1
    // when it cannot be read.
    double processorSeconds() const;
    // The exit code; -1 while running or after a death by signal.
    int exitCode() const;
    // The game's window as last found by waitForCaption, on the display.
    XWindowId window() const { return gameWindow; }
    _XDisplay* display() const { return xDisplay; }
    const std::string& output() const { return standardOutput; }
    const std::string& errors() const { return standardError; }
    // All that was seen, for failure messages.
    std::string report() const;

private:
    template <typename Condition>
    bool waitUntil(Condition condition);
    // Collects output until the game ends or the time is up.
    void watch(std::chrono::milliseconds duration);
    // Reads the pipes; false when nothing came within the timeout.
    bool collect(int timeoutMilliseconds);
    void reap();
    bool findWindow(const std::string& caption);

    std::string folder;
    std::set<std::string> removedVariables;
    std::map<std::string, std::string> setVariables{{"SDL_AUDIODRIVER", "dummy"}};
    pid_t pid = -1;
    bool ended = false;
    int status = 0;
    int outputFd = -1;
    int errorFd = -1;
    std::string standardOutput;
    std::string standardError;
    bool displayTried = false;
    _XDisplay* xDisplay = nullptr;
    XWindowId gameWindow = 0;
};
