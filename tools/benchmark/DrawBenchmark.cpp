// draw_benchmark: what a frame costs through the engine's own drawing, against
// the same quads sent as one bare batch. The scene is 600 map tiles from one
// atlas and N sprites of 64 by 32 pixels, taken from one sheet or from four
// sheets interleaved by depth as units of several kinds are. The sprites walk
// as creatures do, 40 to 120 pixels a second, each in a direction of its own,
// turning back at the window's edges, so every frame finds the drawing order
// of the last one out of date; their steps are those of a game at 40 frames a
// second, between the game's frame-rate bounds. Both the engine's frame and
// the bare batch walk the sprites first.
//
// For each case it prints the wall time of a frame (drawing, swap and the
// renderer finishing) and the main thread's processor time of a frame, which
// is the engine's own work: the software renderer fills pixels on threads of
// its own. Run it inside an X display, e.g.
//     tests/with-xvfb.sh build/tools/benchmark/draw_benchmark

#include "graphics/Graphics.h"

#include <GL/gl.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

const int windowWidth = 800;
const int windowHeight = 600;
const int tileCount = 600;
const int frames = 60;
const float walkedFramesPerSecond = 40.0f;

struct Timing {
    double wallMs = 0;
    double mainThreadMs = 0;
};

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A sprite's walk: its step in pixels per frame.
struct Walker {
    Sprite* sprite;
    float stepX;
    float stepY;
};

float randomUnit()
{
    return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}

// Moves every sprite one step, turning it back where it would leave the window.
void walk(std::vector<Walker>& walkers)
{
    for (Walker& walker : walkers) {
        Sprite& sprite = *walker.sprite;
        if (sprite.x + walker.stepX < 0 || sprite.x + walker.stepX > windowWidth - 64)
            walker.stepX = -walker.stepX;
        if (sprite.y + walker.stepY < 0 || sprite.y + walker.stepY > windowHeight - 32)
            walker.stepY = -walker.stepY;
        sprite.moveTo(sprite.x + walker.stepX, sprite.y + walker.stepY);
    }
}

// A texture of one colour per sheet, with a clear border so blending works.
Image* makeSheet(Graphics& graphics, Uint8 red, Uint8 green, Uint8 blue)
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 128, 64, 32, 0x000000FF, 0x0000FF00, 0x00FF0000,
                                                0xFF000000);
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool inside = x > 2 && x < 125 && y > 2 && y < 61;
            pixels[y * 128 + x] = SDL_MapRGBA(surface->format, red, green, blue, inside ? 255 : 0);
        }
    Image* image = graphics.createTexture(surface);
    SDL_FreeSurface(surface);
    return image;
}

// The scene's sprites, spread over the window, the sheets taking turns, each
// walking its own way.
std::vector<Walker> makeWalkers(Graphics& graphics, const std::vector<Image*>& sheets, int count)
{
    std::vector<Walker> walkers;
    std::srand(1);
    for (int i = 0; i < count; ++i) {
        Image* sheet = sheets[static_cast<size_t>(i) % sheets.size()];
        const float x = static_cast<float>(std::rand() % (windowWidth - 64));
        const float y = static_cast<float>(std::rand() % (windowHeight - 32));
        Sprite* sprite = graphics.createSprite(x, y, 1.0f, 0, 0, 64, 32, sheet, false, false, true);
        sprite->screenFixed = false;
        const float speed = (40.0f + 80.0f * randomUnit()) / walkedFramesPerSecond;
        const float angle = 6.2831853f * randomUnit();
        walkers.push_back({sprite, speed * std::cos(angle), speed * std::sin(angle)});
    }
    return walkers;
}

std::vector<TileQuad> makeTiles(Image* atlas, TexCoords* square)
{
    std::vector<TileQuad> tiles(tileCount);
    for (int i = 0; i < tileCount; ++i) {
        TileQuad& tile = tiles[static_cast<size_t>(i)];
        tile.x = static_cast<float>(i % 25 * 32 - 32);
        tile.y = static_cast<float>(i / 25 * 26 - 32);
        tile.width = tile.height = 64;
        tile.image = atlas;
        tile.texCoords = square;
    }
    return tiles;
}

template <typename Draw>
Timing measure(Draw draw)
{
    draw();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    const double threadStart = threadSeconds();
    for (int i = 0; i < frames; ++i)
        draw();
    glFinish();
    Timing timing;
    timing.mainThreadMs = (threadSeconds() - threadStart) * 1000.0 / frames;
    timing.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    return timing;
}

void emitQuad(float x, float y, float w, float h, float z)
{
    glTexCoord2f(0, 1);
    glVertex3f(x, y, z);
    glTexCoord2f(1, 1);
    glVertex3f(x + w, y, z);
    glTexCoord2f(1, 0);
    glVertex3f(x + w, y + h, z);
    glTexCoord2f(0, 0);
    glVertex3f(x, y + h, z);
}

// The lower bound: the tiles and then every sprite, one texture each, in two
// glBegin/glEnd pairs.
void drawBare(const std::vector<TileQuad>& tiles, const std::vector<Walker>& walkers, Image* sheet)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, tiles.front().image->textureName());
    glColor4ub(255, 255, 255, 255);
    glBegin(GL_QUADS);
    for (const TileQuad& tile : tiles)
        emitQuad(tile.x, tile.y, tile.width, tile.height, tile.z);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, sheet->textureName());
    glBegin(GL_QUADS);
    for (const Walker& walker : walkers) {
        const Sprite* sprite = walker.sprite;
        emitQuad(sprite->quad.corner[1].x, sprite->quad.corner[1].y, sprite->width, sprite->height, sprite->quad.z);
    }
    glEnd();
    SDL_GL_SwapBuffers();
}

void drawEngine(Graphics& graphics)
{
    graphics.beginFrame();
    graphics.translateView(0, 0, 0);
    graphics.endFrame();
}

} // namespace

int main()
{
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    Graphics& graphics = Graphics::instance();
    graphics.setGlAttributes();
    if (!graphics.setScreen(SDL_SetVideoMode(windowWidth, windowHeight, 0, SDL_OPENGL))) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return 1;
    }
    graphics.initGl(windowWidth, windowHeight);

    Image* atlas = makeSheet(graphics, 60, 140, 40);
    TexCoords* square = makeTexCoords(0, 0, 64, 64, atlas->width, atlas->height, false);
    std::vector<TileQuad> tiles = makeTiles(atlas, square);
    std::vector<TileQuad*> batch;
    for (TileQuad& tile : tiles)
        batch.push_back(&tile);
    graphics.setTileBatch(&batch);

    const std::vector<Image*> palette = {makeSheet(graphics, 200, 60, 60), makeSheet(graphics, 60, 60, 200),
                                         makeSheet(graphics, 200, 200, 60), makeSheet(graphics, 200, 60, 200)};
    std::printf("%7s %7s | %9s %9s %6s | %9s %9s | %s\n", "sprites", "sheets", "engine ms", "bare ms", "ratio",
                "main ms", "bare main", "4 sheets / 1 sheet");
    for (int count : {500, 2000, 8000}) {
        double oneSheetMs = 0;
        for (size_t sheetCount : {size_t(1), size_t(4)}) {
            const std::vector<Image*> sheets(palette.begin(), palette.begin() + static_cast<long>(sheetCount));
            std::vector<Walker> walkers = makeWalkers(graphics, sheets, count);
            const Timing engine = measure([&] {
                walk(walkers);
                drawEngine(graphics);
            });
            for (Walker& walker : walkers)
                walker.sprite->visible = false;
            const Timing bare = measure([&] {
                walk(walkers);
                drawBare(tiles, walkers, sheets.front());
            });
            if (sheetCount == 1)
                oneSheetMs = engine.wallMs;
            std::printf("%7d %7zu | %9.2f %9.2f %6.2f | %9.2f %9.2f | %s", count, sheetCount, engine.wallMs, bare.wallMs,
                        engine.wallMs / bare.wallMs, engine.mainThreadMs, bare.mainThreadMs,
                        sheetCount == 1 ? "\n" : "");
            if (sheetCount != 1)
                std::printf("%.2f\n", engine.wallMs / oneSheetMs);
            for (Walker& walker : walkers)
                graphics.destroySprite(walker.sprite);
        }
    }
    graphics.setTileBatch(nullptr);
    delete square;
    SDL_Quit();
    return 0;
}
