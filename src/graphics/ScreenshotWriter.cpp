#include "graphics/ScreenshotWriter.h"

#include "graphics/Screenshot.h"

#include <SDL.h>

#include <utility>

namespace {

void encodeFrame(const std::string& path, std::FILE* file, std::vector<unsigned char>& pixels, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, 32, width * 4, 0x000000FF,
                                                    0x0000FF00, 0x00FF0000, 0xFF000000);
    if (!surface) {
        std::fprintf(stderr, "Cannot wrap the screenshot for %s: %s\n", path.c_str(), SDL_GetError());
        std::fclose(file);
        std::remove(path.c_str());
        return;
    }
    writePng(path.c_str(), file, surface);
    SDL_FreeSurface(surface);
}

} // namespace

void ScreenshotWriter::write(std::string path, std::FILE* file, std::vector<unsigned char> pixels, int width,
                             int height)
{
    workers.emplace_back([path = std::move(path), file, pixels = std::move(pixels), width, height]() mutable {
        encodeFrame(path, file, pixels, width, height);
    });
}

void ScreenshotWriter::finish()
{
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
}
