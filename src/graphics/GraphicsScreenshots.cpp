#include "graphics/Graphics.h"

#include "core/Debug.h"
#include "graphics/Screenshot.h"

#include <GL/gl.h>

bool Graphics::takeScreenshot()
{
    if (!screenSurface)
        return false;
    char name[50];
    nextScreenshotName(name);
    if (name[0] == '\0') {
        debug(3, "Can not get screenshot name. Too many screenshots in folder.\n");
        return false;
    }
    // Creating the file now reserves the name for the capture to come.
    std::FILE* file = createNewFile(name);
    if (!file)
        return false;
    reservedShots.push_back({name, file});
    return true;
}

void Graphics::captureScreenshots()
{
    if (reservedShots.empty())
        return;
    const int width = screenSurface->w;
    const int height = screenSurface->h;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height));
    // This reads the back buffer, where a double-buffered window reads from
    // unless told otherwise (a browser's GL cannot be told).
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first; the file starts with the top row.
    flipRows(pixels.data(), width * 4, height);
    for (std::size_t i = 0; i + 1 < reservedShots.size(); ++i)
        screenshotWriter.write(reservedShots[i].path, reservedShots[i].file, pixels, width, height);
    screenshotWriter.write(reservedShots.back().path, reservedShots.back().file, std::move(pixels), width, height);
    reservedShots.clear();
}

void Graphics::finishScreenshots()
{
    for (const ReservedShot& shot : reservedShots) {
        std::fclose(shot.file);
        std::remove(shot.path.c_str());
    }
    reservedShots.clear();
    screenshotWriter.finish();
}
