#include "KeyInput.h"

#include <chrono>
#include <cstdlib>
#include <thread>

void waitBeforeKeys()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

bool sendKeys(const GameProcess& game, const std::string& action, const std::string& key)
{
    // xdotool warns about the input focus without a window manager; harmless.
    const std::string command =
        "xdotool " + action + " --window " + std::to_string(game.window()) + " " + key + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}
