#include "graphics/ScreenshotWriter.h"

#include "core/Threads.h"
#include "graphics/Screenshot.h"
#include "graphics/ScreenshotHandOver.h"

#include <SDL.h>

#include <cstring>
#include <utility>

namespace {

void encodeFrame(const std::string& path, std::FILE* file, std::vector<unsigned char>& pixels, int width, int height)
{
    // The frame buffer's alpha is what blending left behind (about 0.75 under
    // the night's shade), not what the window shows: a viewer would lay the
    // picture washed out over its own background.
    makeOpaque(pixels.data(), pixels.size() / 4);
    // A surface of its own, not one around the pixels: not every SDL keeps
    // the pixels it is given.
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    if (!surface) {
        std::fprintf(stderr, "Cannot wrap the screenshot for %s: %s\n", path.c_str(), SDL_GetError());
        std::fclose(file);
        std::remove(path.c_str());
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<unsigned char*>(surface->pixels) + row * surface->pitch,
                    pixels.data() + row * rowBytes, rowBytes);
    if (writePng(path.c_str(), file, surface) == 0)
        handOverScreenshot(path);
    SDL_FreeSurface(surface);
}

} // namespace

void ScreenshotWriter::write(std::string path, std::FILE* file, std::vector<unsigned char> pixels, int width,
                             int height)
{
    if (!threadsAvailable) {
        encodeFrame(path, file, pixels, width, height);
        return;
    }
    // A finished thread keeps its stack until it is joined.
    for (auto worker = workers.begin(); worker != workers.end();)
        if (*worker->done) {
            worker->thread.join();
            worker = workers.erase(worker);
        } else {
            ++worker;
        }
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([path = std::move(path), file, pixels = std::move(pixels), width, height, done]() mutable {
        encodeFrame(path, file, pixels, width, height);
        *done = true;
    });
    workers.push_back({std::move(thread), std::move(done)});
}

void ScreenshotWriter::finish()
{
    for (Worker& worker : workers)
        worker.thread.join();
    workers.clear();
}
