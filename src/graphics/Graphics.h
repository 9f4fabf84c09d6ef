#pragma once

#include "graphics/AtlasSquare.h"
#include "graphics/Font.h"
#include "graphics/Image.h"
#include "graphics/RunOrder.h"
#include "graphics/ScreenshotWriter.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteSort.h"
#include "graphics/TexCoords.h"
#include "graphics/TileQuad.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The one rendering object: the OpenGL state of the window and every graphics
// table (image cache, frame sets, managed sprites, tile batch). Nothing is
// drawn before endFrame; depth only clips, so drawing order decides coverage.
class Graphics {
public:
    // Created on first use and never destroyed while the program runs.
    static Graphics& instance();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // ---- core ----
    void setGlAttributes();
    bool setScreen(SDL_Surface* surface);
    SDL_Surface* screen() const { return screenSurface; }
    void initGl(int width, int height);
    // The largest side of a texture the game makes: the driver's limit,
    // rounded down to a power of two and kept within the atlas's largest
    // side, so that no texture needs more than a few hundred MiB. 0 before
    // initGl.
    int maxTextureSide() const { return textureSideLimit; }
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
    static bool drawsBefore(float za, float ya, float xa, float zb, float yb, float xb)
    {
        if (za != zb)
            return za < zb;
        if (ya != yb)
            return ya > yb;
        return xa > xb;
    }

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
    // Frees what a game left in the graphics tables: the cached images with
    // their textures, the frame sets and the tile batch. Its sprites must be
    // gone already.
    void releaseWorldTables();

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
    const std::vector<Sprite*>& managedSprites();

    void createFrames(const std::string& name, int rows, int columns, int frameWidth, int frameHeight,
                      int textureWidth, int textureHeight);
    TexCoords* getFrame(const std::string& name, unsigned index);
    // Drops every frame set, for sheets that are cut anew; the sprites that
    // show a frame of them show none until they are given another.
    void forgetFrameSets();
    // Gives the sprite the image of that name in place of the one it had;
    // it keeps its colour, and shows no frame until it is given one.
    void setSpriteImage(Sprite* sprite, const std::string& name);

    void setTileBatch(std::vector<TileQuad*>* cells);
    std::vector<TileQuad*>* tileBatch() const { return batch; }
    void drawTileBatch(std::vector<TileQuad*>* cells);
    // Draws the visible sprites as they would be drawn in list order, one
    // after the other. Sprites of one texture are brought together where no
    // pixel can change by it (see RunOrder); consecutive sprites of one
    // texture share a glBegin/glEnd, and the texture is bound only when it
    // changes. Sprites without an image are drawn plain-coloured.
    void drawSprites(const std::vector<Sprite*>& sprites);

    // ---- fonts and texts ----
    // The font `fonts_path` + name + ".ttf" at the size, loaded on first use;
    // none when the size lies outside 1 to 999 or the font cannot be loaded.
    // A font that failed is remembered with its size and not tried again,
    // so its message is printed once, until forgetFailedFonts.
    Font* getFont(const std::string& name, int size);
    bool loadFont(const std::string& name, int size);
    // For data that may have changed: every failed font is tried again at
    // its next request.
    void forgetFailedFonts() { failedFonts.clear(); }
    // Gives the sprite the picture of the text; a cached picture is shared by
    // every sprite showing the same text in the same font and size. Without
    // a font the sprite shows nothing and has zero size. A text larger than
    // the largest texture is cut to the characters that fit, with a message
    // that names the text by `owner` ("Widget fps").
    void setSpriteText(Sprite* sprite, const std::string& fontName, int fontSize, const std::string& text,
                       bool cached, const std::string& owner);
    // Frees the sprite and its text picture (a shared one after its last
    // user) and sets the reference to none.
    void destroyTextSprite(Sprite*& sprite);
    Image* findTextImage(const Font* font, const std::string& text) const;

private:
    Graphics() = default;
    void storeTextImage(Image* image, const Font* font, const std::string& text);
    // Takes the sprite's text picture away: an own one is freed, a shared one
    // loses a user and is freed with its last.
    void releaseTextImage(Sprite* sprite);
    bool ownedByFrameSet(const TexCoords* texCoords) const;
    // Closes the gaps destroyed sprites left in the managed list.
    void dropDestroyedSprites();
    // Puts the managed sprites in drawing order, keeping the order of equal ones.
    void sortSprites();
    // Hands the frame just drawn to the screenshots asked for.
    void captureScreenshots();

    struct ReservedShot {
        std::string path;
        std::FILE* file;
    };

    SDL_Surface* screenSurface = nullptr;
    std::vector<Sprite*> managed; // none where a destroyed sprite was, until the next dropDestroyedSprites
    std::size_t destroyedSlots = 0;
    std::map<std::string, std::vector<std::unique_ptr<TexCoords>>> frameSets;
    std::map<std::string, Image*> imageCache; // owns the records
    std::vector<TileQuad*>* batch = nullptr;
    ViewOffset offset;
    int viewWidth = 0; // the window's size in pixels, from initGl
    int viewHeight = 0;
    int textureSideLimit = 0;
    // One white texel, bound for plain-coloured quads: some GL emulations
    // draw quads black with no texture bound. Made by initGl.
    unsigned int plainTexture = 0;
    SpriteSort spriteSort;
    RunOrder runOrder;
    std::map<std::string, std::map<int, std::unique_ptr<Font>>> fonts;
    std::set<std::pair<std::string, int>> failedFonts; // font file and size
    std::map<const Font*, std::map<std::string, Image*>> textCache; // owns the records
    // How many sprites show each cached text picture.
    std::map<const Image*, int> textUsers;
    std::vector<ReservedShot> reservedShots;
    ScreenshotWriter screenshotWriter;
};
