#include "graphics/Graphics.h"

#include "graphics/AtlasLayout.h"
#include "graphics/FramePacing.h"

#include <GL/gl.h>

#include <algorithm>

Graphics& Graphics::instance()
{
    // Never destroyed: the image cache and sprites live until the process ends.
    static Graphics* graphics = new Graphics();
    return *graphics;
}

void Graphics::setGlAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 6);
    // Nothing is depth-tested: a depth buffer would only cost its clearing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    askForDisplayPacing();
}

bool Graphics::setScreen(SDL_Surface* surface)
{
    if (!surface)
        return false;
    screenSurface = surface;
    return true;
}

void Graphics::initGl(int width, int height)
{
    viewWidth = width;
    viewHeight = height;
    GLint driverLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverLimit);
    const int limit = std::min<int>(driverLimit, AtlasLayout::maximumSide);
    textureSideLimit = 0;
    for (int side = 1; side <= limit; side *= 2)
        textureSideLimit = side;
    glEnable(GL_TEXTURE_2D);
    // Lives with the window's GL context, like the window itself.
    const GLubyte white[4] = {255, 255, 255, 255};
    glGenTextures(1, &plainTexture);
    glBindTexture(GL_TEXTURE_2D, plainTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.25f, 0.43f, 0.0f, -1.0f);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -10, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Graphics::beginFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    // A view translation made outside a frame (the camera starts following
    // during start-up) must not add to this frame's own.
    glLoadIdentity();
}

void Graphics::translateView(int x, int y, int z)
{
    offset.x = x;
    offset.y = y;
    offset.z = z;
    glTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void Graphics::endFrame()
{
    drawTileBatch(batch);
    sortSprites();
    drawSprites(managed);
    glLoadIdentity();
    // The front buffer cannot be read back everywhere (it reads as zeros on
    // some software renderers); the back buffer before the swap is what the
    // window is about to show.
    captureScreenshots();
    SDL_GL_SwapBuffers();
}
