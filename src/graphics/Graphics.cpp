#include "graphics/Graphics.h"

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
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.25f, 0.43f, 0.0f, -1.0f);
    glClearDepth(10.0);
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
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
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
    std::sort(managed.begin(), managed.end(), [](const Sprite* a, const Sprite* b) {
        return drawsBefore(a->quad.z, a->y, a->x, b->quad.z, b->y, b->x);
    });
    for (const Sprite* sprite : managed)
        if (sprite->visible)
            drawSprite(sprite);
    glLoadIdentity();
    // The front buffer cannot be read back everywhere (it reads as zeros on
    // some software renderers); the back buffer before the swap is what the
    // window is about to show.
    captureScreenshots();
    SDL_GL_SwapBuffers();
}
