#pragma once

#include "graphics/AtlasSquare.h"
#include "graphics/Image.h"
#include "graphics/ScreenshotWriter.h"
#include "graphics/Sprite.h"
#include "graphics/TexCoords.h"
#include "graphics/TileQuad.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The one rendering object: the OpenGL state of the window and every graphics
// table (image cache, frame sets, managed sprites, tile batch). Nothing is
// drawn before endFrame; depth only clips, so drawing order decides coverage.
class Graphics {
public:
    static Graphics& instance();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // ---- core ----
    void setGlAttributes();
    bool setScreen(SDL_Surface* surface);
    SDL_Surface* screen() const { return screenSurface; }
    void initGl(int width, int height);
    void beginFrame();
    void translateView(int x, int y, int z);
    void endFrame();

    struct ViewOffset {
        int x = 0;
        int y = 0;
        int z = 0;
    };
    const ViewOffset& viewOffset() const { return offset; }

    // The sprite order: a is drawn before b when its depth is smaller, then
    // when it stands higher (greater y), then further right (greater x).
    static bool drawsBefore(float za, float ya, float xa, float zb, float yb, float xb);

    // ---- screenshots ----
    // Reserves the next free screenshot name; the frame being drawn is saved
    // under it when it is finished, just before it is shown. True when the
    // name was reserved; the file itself is written on another thread.
    bool takeScreenshot();
    // Writes out every screenshot asked for; one whose frame was never drawn
    // leaves no file. Run before the program ends.
    void finishScreenshots();

    // ---- images ----
    // A copy of the cached image for name, loading it first if needed; none
    // when name is empty or nothing could be loaded.
    std::unique_ptr<Image> getImage(const std::string& name);
    SDL_Surface* loadSurface(const std::string& name);
    SDL_Surface* loadImageFile(const std::string& path);
    Image* createTexture(SDL_Surface* surface);
    Image* findImage(const std::string& name);
    void storeImage(Image* image, const std::string& name);
    void freeImage(Image* image);

    // ---- atlas ----
    // Packs the squares into one texture, kept in the image cache, and gives
    // each its coordinates there. None when there is nothing to pack.
    Image* buildAtlas(int tileSize, std::vector<AtlasSquare>& squares);

    // ---- sprites ----
    Sprite* createSprite(float x, float y, float z, float srcX, float srcY, int width, int height, Image* image,
                         bool mirrored, bool centred, bool managed);
    Sprite* createImageSprite(const std::string& name);
    Sprite* createImageSprite(Image* image);
    Sprite* createRectSprite(float x, float y, float z, int width, int height);
    void destroySprite(Sprite* sprite);
    const std::vector<Sprite*>& managedSprites() const { return managed; }

    void createFrames(const std::string& name, int rows, int columns, int frameWidth, int frameHeight,
                      int textureWidth, int textureHeight);
    TexCoords* getFrame(const std::string& name, unsigned index);

    void setTileBatch(std::vector<TileQuad*>* cells);
    std::vector<TileQuad*>* tileBatch() const { return batch; }
    void drawTileBatch(std::vector<TileQuad*>* cells);
    void drawSprite(const Sprite* sprite);

private:
    Graphics() = default;
    bool ownedByFrameSet(const TexCoords* texCoords) const;
    // Hands the frame just drawn to the screenshots asked for.
    void captureScreenshots();

    struct ReservedShot {
        std::string path;
        std::FILE* file;
    };

    SDL_Surface* screenSurface = nullptr;
    std::vector<Sprite*> managed;
    std::map<std::string, std::vector<std::unique_ptr<TexCoords>>> frameSets;
    std::map<std::string, Image*> imageCache; // owns the records
    std::vector<TileQuad*>* batch = nullptr;
    ViewOffset offset;
    std::vector<ReservedShot> reservedShots;
    ScreenshotWriter screenshotWriter;
};
