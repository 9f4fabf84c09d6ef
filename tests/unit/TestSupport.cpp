/*
 * Gives the whole test process one shared world, opens the SDL and OpenGL window on the first
 * request, and diverts standard output into a temporary file so that tests can compare what was
 * printed. A capture needs start() before stop(), because stop() puts back the descriptor that
 * start() saved.
 */
#include "TestSupport.h"

#include "game/WorldState.h"
#include "graphics/Graphics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// Tests that make no game of their own play in this one.
class ProcessGame : public ::testing::Environment {
public:
    void SetUp() override { world = std::make_unique<WorldState>(); }
    void TearDown() override { world.reset(); }

private:
    std::unique_ptr<WorldState> world;
};

::testing::Environment* const processGame = ::testing::AddGlobalTestEnvironment(new ProcessGame);

} // namespace

void openTestWindow()
{
    static bool open = false;
    if (open)
        return;
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Graphics& graphics = Graphics::instance();
    graphics.setGlAttributes();
    ASSERT_TRUE(graphics.setScreen(SDL_SetVideoMode(800, 600, 0, SDL_OPENGL | SDL_HWPALETTE))) << SDL_GetError();
    graphics.initGl(800, 600);
    open = true;
}

void CapturedOutput::start()
{
    // Text buffered before the capture must reach the old output first, or it would land in the
    // file.
    std::fflush(stdout);
    char pattern[] = "/tmp/pellamore-output-XXXXXX";
    const int fd = mkstemp(pattern);
    file = pattern;
    savedFd = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
}

std::string CapturedOutput::stop()
{
    std::fflush(stdout);
    dup2(savedFd, STDOUT_FILENO);
    close(savedFd);
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    unlink(file.c_str());
    return content.str();
}
