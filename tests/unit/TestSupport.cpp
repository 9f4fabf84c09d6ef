#include "TestSupport.h"

#include "graphics/Graphics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

ScratchFolder::ScratchFolder() : root(testfiles::makeScratchFolder("pellamore-test"))
{
    EXPECT_FALSE(root.empty()) << "cannot make a scratch folder";
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(root);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ScratchFolder::write(const std::string& relativePath, const std::string& content) const
{
    EXPECT_TRUE(testfiles::writeFile(root + "/" + relativePath, content)) << relativePath;
}

void ScratchFolder::copyFromSource(const std::string& relativePath) const
{
    std::string content;
    ASSERT_TRUE(testfiles::readSourceFile(relativePath, &content)) << relativePath;
    write(relativePath, content);
}

void ScratchFolder::makeFolder(const std::string& relativePath) const
{
    std::filesystem::create_directories(root + "/" + relativePath);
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
