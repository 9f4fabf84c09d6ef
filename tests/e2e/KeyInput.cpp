#include "KeyInput.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

bool runXdotool(const std::string& arguments)
{
    // xdotool warns about the input focus without a window manager; harmless.
    const std::string command = "xdotool " + arguments + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

} // namespace

bool focusKeys(const GameProcess& game)
{
    const std::string window = std::to_string(game.window());
    // Keys from the XTEST extension are lost while the pointer is outside the window.
    const bool focused = runXdotool("mousemove --window " + window + " 20 20") &&
                         runXdotool("windowfocus " + window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return focused;
}

bool sendKeys(const GameProcess& game, const std::string& action, const std::string& key)
{
    return runXdotool(action + " --window " + std::to_string(game.window()) + " " + key);
}
