#include "GameProcess.h"

#include <gtest/gtest.h>

// Xlib comes after GoogleTest, whose headers its macros would break.
#include "WindowFinder.h"
#include "WindowGrab.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A sanitizer build on two busy cores starts in seconds; these only bound
// how long a broken game can hold up the suite.
constexpr std::chrono::seconds waitDeadline(90);
constexpr std::chrono::seconds exitDeadline(60);

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void execGame(const char* folder, int outputFd, int errorFd, char* const* environment)
{
    // A harness that ignores or blocks SIGTERM must not pass that on: SDL
    // only turns the signal into a quit event when it is at its default.
    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof defaultAction);
    defaultAction.sa_handler = SIG_DFL;
    sigaction(SIGTERM, &defaultAction, nullptr);
    sigaction(SIGINT, &defaultAction, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(outputFd, STDOUT_FILENO) < 0
        || dup2(errorFd, STDERR_FILENO) < 0 || chdir(folder) != 0)
        _exit(127);
    static char binary[] = PELLAMORE_BINARY;
    char* const arguments[] = {binary, nullptr};
    execve(binary, arguments, environment);
    _exit(127);
}

// Appends what the pipe holds; closes it at its end.
void readAvailable(int* fd, std::string* into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(*fd, buffer, sizeof buffer);
        if (count > 0) {
            into->append(buffer, static_cast<size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            if (count == 0 || errno != EAGAIN) {
                close(*fd);
                *fd = -1;
            }
            return;
        }
    }
}

} // namespace

GameProcess::GameProcess(const std::string& workingFolder)
    : folder(workingFolder)
{
}

GameProcess::~GameProcess()
{
    if (running()) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    for (int fd : {outputFd, errorFd})
        if (fd >= 0)
            close(fd);
    if (xDisplay)
        XCloseDisplay(xDisplay);
}

bool GameProcess::start()
{
    int outputPipe[2];
    int errorPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0)
        return false;
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        return false;
    }
    // The child's environment is made before the fork: the child may not allocate.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        const std::string name = entry.substr(0, entry.find('='));
        if (!removedVariables.count(name) && !setVariables.count(name))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : setVariables)
        variables.push_back(name + "=" + value);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::fflush(nullptr);
    pid = fork();
    if (pid == 0)
        execGame(folder.c_str(), outputPipe[1], errorPipe[1], environment.data());
    close(outputPipe[1]);
    close(errorPipe[1]);
    if (pid < 0) {
        close(outputPipe[0]);
        close(errorPipe[0]);
        return false;
    }
    outputFd = outputPipe[0];
    errorFd = errorPipe[0];
    fcntl(outputFd, F_SETFL, O_NONBLOCK);
    fcntl(errorFd, F_SETFL, O_NONBLOCK);
    return true;
}

bool GameProcess::collect(int timeoutMilliseconds)
{
    pollfd fds[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
    if (poll(fds, 2, timeoutMilliseconds) <= 0)
        return false;
    if (outputFd >= 0)
        readAvailable(&outputFd, &standardOutput);
    if (errorFd >= 0)
        readAvailable(&errorFd, &standardError);
    return true;
}

void GameProcess::reap()
{
    if (running() && waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        // What the game wrote just before it ended may still be in the pipes.
        // A process the game started may hold them open: stop at a quiet moment.
        while ((outputFd >= 0 || errorFd >= 0) && collect(500)) {
        }
    }
}

template <typename Condition>
bool GameProcess::waitUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + waitDeadline;
    for (;;) {
        collect(20);
        reap();
        if (condition()) {
            // What the game printed before the window changed is in the pipe
            // by now; take it in so that it is seen with the window.
            collect(0);
            return true;
        }
        if (!running() || std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

bool GameProcess::findWindow(const std::string& caption)
{
    if (!xDisplay) {
        if (displayTried)
            return false;
        displayTried = true;
        xDisplay = openDisplay();
        if (!xDisplay) {
            ADD_FAILURE() << "cannot open the X display; run the tests through tests/with-xvfb.sh";
            return false;
        }
    }
    gameWindow = findTopLevelWindow(xDisplay, caption, pid);
    return gameWindow != None;
}

bool GameProcess::waitForCaption(const std::string& caption)
{
    return waitUntil([&] { return running() && findWindow(caption); });
}

bool GameProcess::waitForPicture(const std::function<bool(const RgbImage&)>& shows, RgbImage* picture)
{
    return waitUntil([&] {
        if (!gameWindow)
            return false;
        // Windows of tests running beside this one may cover the game's for
        // a while, and a covered part reads as black: raise it before looking.
        XRaiseWindow(xDisplay, gameWindow);
        XSync(xDisplay, False);
        return grabWindow(xDisplay, gameWindow, picture) && shows(*picture);
    });
}

bool GameProcess::waitForOutput(const std::string& text)
{
    return waitUntil([&] { return standardOutput.find(text) != std::string::npos; });
}

void GameProcess::watch(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (running() && std::chrono::steady_clock::now() < end) {
        collect(20);
        reap();
    }
}

bool GameProcess::keepsRunningFor(int milliseconds)
{
    watch(std::chrono::milliseconds(milliseconds));
    return running();
}

bool GameProcess::waitForExit()
{
    watch(exitDeadline);
    return !running();
}

bool GameProcess::stop()
{
    if (running())
        kill(pid, SIGTERM);
    return waitForExit();
}

int GameProcess::exitCode() const
{
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::report() const
{
    const std::string state = !ended ? "still running"
        : WIFEXITED(status)          ? "exit code " + std::to_string(WEXITSTATUS(status))
                                     : "killed by signal " + std::to_string(WTERMSIG(status));
    return "game " + state + "\n--- standard output ---\n" + standardOutput + "\n--- standard error ---\n"
        + standardError;
}

double GameProcess::processorSeconds() const
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!running() || !std::getline(stat, line))
        return -1;
    // The command name in parentheses may hold blanks; the fields after it
    // are blank-separated, user time and system time being the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12)
            ticks += std::stoull(field);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
