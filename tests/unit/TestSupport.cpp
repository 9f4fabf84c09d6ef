#include "TestSupport.h"

#include "graphics/Graphics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

void openTestWindow()
{
    static bool open = false;
    if (open)
        return;
    setenv("SDL_VIDEODRIVER", "x11", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Graphics& graphics = Graphics::instance();
    graphics.setGlAttributes();
    ASSERT_TRUE(graphics.setScreen(SDL_SetVideoMode(800, 600, 0, SDL_OPENGL | SDL_HWPALETTE))) << SDL_GetError();
    graphics.initGl(800, 600);
    open = true;
}

namespace {

void makeParents(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

} // namespace

ScratchFolder::ScratchFolder()
{
    char pattern[] = "/tmp/pellamore-test-XXXXXX";
    root = mkdtemp(pattern);
    char cwd[4096];
    previous = getcwd(cwd, sizeof cwd) ? cwd : "/";
    EXPECT_EQ(chdir(root.c_str()), 0);
}

ScratchFolder::~ScratchFolder()
{
    EXPECT_EQ(chdir(previous.c_str()), 0);
    const std::string command = "rm -rf '" + root + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void ScratchFolder::write(const std::string& relativePath, const std::string& content) const
{
    const std::string full = root + "/" + relativePath;
    makeParents(full);
    std::ofstream(full, std::ios::binary) << content;
}

void ScratchFolder::copyFromSource(const std::string& relativePath) const
{
    std::ifstream in(std::string(PELLAMORE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    ASSERT_TRUE(in) << relativePath;
    std::stringstream content;
    content << in.rdbuf();
    write(relativePath, content.str());
}

void ScratchFolder::makeFolder(const std::string& relativePath) const
{
    const std::string full = root + "/" + relativePath + "/";
    makeParents(full);
}

void CapturedOutput::start()
{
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
