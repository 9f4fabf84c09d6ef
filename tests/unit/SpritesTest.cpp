/*
 * Checks sprites, frame sets, drawing order and finally the drawn pixels of the one Graphics
 * object. The first tests look at corners, texture coordinates and lists; the later ones draw into
 * the back buffer of a test window and read it back. Since Graphics is shared, whatever a test
 * leaves there reaches the next one: sprites are therefore held by an owning pointer, each frame
 * test uses set names of its own, and a replaced tile batch is put back. Coordinates grow to the
 * right and upwards, so a sprite's y is its bottom edge.
 */
#include "PngFixture.h"
#include "TestSupport.h"

#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "graphics/TileQuad.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// Sprites go back through destroySprite instead of a plain delete, because that call also takes
// them off the managed list.
struct SpriteDeleter {
    void operator()(Sprite* sprite) const { Graphics::instance().destroySprite(sprite); }
};
using SpritePtr = std::unique_ptr<Sprite, SpriteDeleter>;

// Compares addresses without looking into the sprite, so it can also be asked about one that has
// just been destroyed.
bool isManaged(const Sprite* sprite)
{
    const std::vector<Sprite*>& list = Graphics::instance().managedSprites();
    return std::find(list.begin(), list.end(), sprite) != list.end();
}

void expectCorners(const Sprite& sprite, float left, float bottom, float right, float top)
{
    // Corners run top left, bottom left, top right, bottom right. Corner 0 and corner 3 are thus
    // opposite ends, which is why the texture tests below look at just these two.
    const Quad::Corner expected[4] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_FLOAT_EQ(sprite.quad.corner[corner].x, expected[corner].x) << "corner " << corner;
        EXPECT_FLOAT_EQ(sprite.quad.corner[corner].y, expected[corner].y) << "corner " << corner;
    }
}

TEST(Sprites, RectSpriteSpansItsRectangleInItsOwnWhite)
{
    SpritePtr sprite(Graphics::instance().createRectSprite(10, 20, 1, 32, 16));
    // Right is 10 + 32 = 42 and top is 20 + 16 = 36.
    expectCorners(*sprite, 10, 20, 42, 36);
    EXPECT_FLOAT_EQ(sprite->quad.z, 1);
    EXPECT_FLOAT_EQ(sprite->width, 32);
    EXPECT_FLOAT_EQ(sprite->height, 16);
    EXPECT_EQ(sprite->image, nullptr);
    EXPECT_EQ(sprite->texCoords, nullptr);
    // Without an image the colour pointer leads to the sprite's own colour, so tinting this sprite
    // leaves others alone.
    EXPECT_EQ(sprite->color, &sprite->ownColor);
    // With channels of at most 255, the sum reaches 1020 only if all four are full: opaque white.
    EXPECT_EQ(sprite->color->red + sprite->color->green + sprite->color->blue + sprite->color->alpha, 4 * 255);
    EXPECT_TRUE(sprite->visible);
    EXPECT_TRUE(sprite->screenFixed);
    EXPECT_FALSE(sprite->centred);
    EXPECT_TRUE(isManaged(sprite.get()));

    // Ownership is given up first, or the smart pointer would destroy the sprite a second time at
    // the end of the test.
    Sprite* raw = sprite.release();
    Graphics::instance().destroySprite(raw);
    EXPECT_FALSE(isManaged(raw));
    // A null sprite must be accepted without effect.
    Graphics::instance().destroySprite(nullptr);
}

TEST(Sprites, CentredSpriteIsPlacedByItsCentreFromTheNextMove)
{
    // The three flags at the end are mirrored, centred and managed. This sprite is centred and
    // stays off the managed list.
    SpritePtr sprite(Graphics::instance().createSprite(5, 6, 2, 0, 0, 32, 16, nullptr, false, true, false));
    EXPECT_TRUE(sprite->centred);
    EXPECT_FALSE(isManaged(sprite.get()));
    expectCorners(*sprite, 5, 6, 37, 22); // still corner-based after creation

    // From now on the position means the centre: 100 - 32/2 = 84 on the left and 100 - 16/2 = 92
    // at the bottom.
    sprite->moveTo(100, 100);
    expectCorners(*sprite, 84, 92, 116, 108);
    EXPECT_FLOAT_EQ(sprite->x, 100);
    EXPECT_FLOAT_EQ(sprite->y, 100);

    // Placed by the centre as well, 50.5 - 16 = 34.5, and the depth changes along with the
    // position.
    sprite->setPosition(50.5f, 10, 7);
    expectCorners(*sprite, 34.5f, 2, 66.5f, 18);
    EXPECT_FLOAT_EQ(sprite->quad.z, 7);
}

TEST(Sprites, SetSizeKeepsTheBottomLeftCornerAndSkipsNegativeDimensions)
{
    SpritePtr sprite(Graphics::instance().createSprite(0, 0, 0, 0, 0, 32, 16, nullptr, false, true, false));
    sprite->moveTo(100, 100);
    // A negative dimension means "leave this one as it is". The new height grows upwards from the
    // bottom edge, 92 + 40 = 132, even though the sprite is centred.
    sprite->setSize(-1, 40);
    expectCorners(*sprite, 84, 92, 116, 132);
    EXPECT_FLOAT_EQ(sprite->width, 32);
    EXPECT_FLOAT_EQ(sprite->height, 40);

    // Zero is a real size, unlike a negative one: the right edge falls onto the left one at 84.
    sprite->setSize(0, -1);
    expectCorners(*sprite, 84, 92, 84, 132);
    EXPECT_FLOAT_EQ(sprite->width, 0);
    EXPECT_FLOAT_EQ(sprite->height, 40);
}

TEST(Sprites, ImageSpriteTakesItsRectangleAndTintFromTheImage)
{
    // Declared before the sprites, which keep its address, so that it outlives them.
    Image image;
    image.width = 64;
    image.height = 32;
    {
        // The rectangle starts at (16, 8) and measures 16 by 8 in an image of 64 by 32. So u runs
        // from 16/64 = 0.25 to 32/64 = 0.5, and v from 8/32 = 0.25 to 16/32 = 0.5; mirroring swaps
        // the two u values.
        SpritePtr sprite(Graphics::instance().createSprite(0, 0, 0, 16, 8, 16, 8, &image, true, false, false));
        ASSERT_NE(sprite->texCoords, nullptr);
        // Mirrored: the left corners show the rectangle's right edge.
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].u, 0.5f);
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[0].v, 0.25f);
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[3].u, 0.25f);
        EXPECT_FLOAT_EQ(sprite->texCoords->corner[3].v, 0.5f);
        EXPECT_EQ(sprite->image, &image);
        // The tint is the image's own record, not a copy, so changing the image's colour changes
        // every sprite that points to it.
        EXPECT_EQ(sprite->color, &image.color);
    }
    // The unit kind of sprite: managed, at (20, 20), of no size, without coordinates.
    SpritePtr sprite(Graphics::instance().createImageSprite(&image));
    expectCorners(*sprite, 20, 20, 20, 20);
    EXPECT_FLOAT_EQ(sprite->quad.z, 0);
    EXPECT_EQ(sprite->texCoords, nullptr);
    EXPECT_EQ(sprite->image, &image);
    EXPECT_TRUE(isManaged(sprite.get()));
    // Destroying the sprites leaves the image (a local here) alone.
}

// Frame f of a set counts as present when it is not the frame-0 fallback.
int frameCount(const std::string& name)
{
    Graphics& graphics = Graphics::instance();
    int count = graphics.getFrame(name, 0) ? 1 : 0;
    // In a set of six, indices 1 to 5 give pointers other than frame 0's and index 6 gives frame 0
    // again, which ends the count at 6. An unknown set has no frame 0 and counts 0.
    while (count > 0 && graphics.getFrame(name, count) != graphics.getFrame(name, 0))
        ++count;
    return count;
}

TEST(Frames, FramesRunRowByRowWithOnePixelOfSpacing)
{
    Graphics& graphics = Graphics::instance();
    // Two rows of three frames, each 32 by 32, on a sheet of 128 by 128.
    graphics.createFrames("frames-test-walk", 2, 3, 32, 32, 128, 128);
    EXPECT_EQ(frameCount("frames-test-walk"), 6);
    // Each step is 32 pixels plus one of spacing. Frame 4 is row 1, column 1, so it starts at (33,
    // 33) and its left u is 33/128.
    const struct {
        unsigned index;
        float left, top;
    } cases[] = {{0, 0, 0}, {2, 66, 0}, {3, 0, 33}, {4, 33, 33}, {5, 66, 33}};
    for (const auto& c : cases) {
        const TexCoords* frame = graphics.getFrame("frames-test-walk", c.index);
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->corner[0].u, c.left / 128) << c.index;
        EXPECT_FLOAT_EQ(frame->corner[0].v, c.top / 128) << c.index;
        EXPECT_FLOAT_EQ(frame->corner[3].u, (c.left + 32) / 128) << c.index;
        EXPECT_FLOAT_EQ(frame->corner[3].v, (c.top + 32) / 128) << c.index;
    }

    // A second call appends after the existing frames.
    const TexCoords* first = graphics.getFrame("frames-test-walk", 0);
    // The new frames become 6 and 7, and frame 7 starts at 16 + 1 = 17 on a sheet 64 wide. Frame 0
    // must keep its address while the set grows, because sprites point straight at the frames.
    graphics.createFrames("frames-test-walk", 1, 2, 16, 16, 64, 64);
    EXPECT_EQ(frameCount("frames-test-walk"), 8);
    EXPECT_EQ(graphics.getFrame("frames-test-walk", 0), first);
    EXPECT_FLOAT_EQ(graphics.getFrame("frames-test-walk", 7)->corner[0].u, 17.0f / 64);

    // A sheet whose frames the set already holds in a row adds nothing.
    graphics.createFrames("frames-test-walk", 2, 3, 32, 32, 128, 128);
    // The first sheet matches frames 0 to 5, this one frames 6 and 7, and the single frame after
    // it matches frame 6 alone.
    graphics.createFrames("frames-test-walk", 1, 2, 16, 16, 64, 64);
    EXPECT_EQ(frameCount("frames-test-walk"), 8);
    graphics.createFrames("frames-test-walk", 1, 1, 16, 16, 64, 64);
    EXPECT_EQ(frameCount("frames-test-walk"), 8);
    // The same pixels on a larger sheet are different frames, since the coordinates are fractions
    // of the sheet: 16/128 is not 16/64. Two are added, which makes 10.
    graphics.createFrames("frames-test-walk", 1, 2, 16, 16, 128, 128);
    EXPECT_EQ(frameCount("frames-test-walk"), 10);
}

TEST(Frames, MissingFramesFallBackToFrameZeroOrNone)
{
    Graphics& graphics = Graphics::instance();
    // Holds frames 0 to 3, so index 4 is the first to fall back and index 3 the last that does
    // not.
    graphics.createFrames("frames-test-four", 1, 4, 8, 8, 64, 64);
    EXPECT_EQ(graphics.getFrame("frames-test-four", 7), graphics.getFrame("frames-test-four", 0));
    EXPECT_EQ(graphics.getFrame("frames-test-four", 4), graphics.getFrame("frames-test-four", 0));
    EXPECT_NE(graphics.getFrame("frames-test-four", 3), graphics.getFrame("frames-test-four", 0));
    EXPECT_EQ(graphics.getFrame("frames-test-unknown", 0), nullptr);
    // With zero rows no frame is made, so there is no frame 0 to fall back to and the answer is
    // null, as for an unknown name.
    graphics.createFrames("frames-test-empty", 0, 3, 8, 8, 64, 64);
    EXPECT_EQ(graphics.getFrame("frames-test-empty", 0), nullptr);
}

TEST(Frames, DestroyingASpriteShowingAFrameLeavesTheSetIntact)
{
    Graphics& graphics = Graphics::instance();
    graphics.createFrames("frames-test-shown", 1, 2, 32, 32, 128, 128);
    TexCoords* frame = graphics.getFrame("frames-test-shown", 1);
    ASSERT_NE(frame, nullptr);
    Image image;
    image.width = image.height = 128;
    Sprite* sprite = graphics.createImageSprite(&image);
    // The sprite borrows the coordinates from the set. If destroySprite freed them, the set would
    // be left with a dangling pointer and every later user of the frame would read freed memory.
    sprite->texCoords = frame;
    graphics.destroySprite(sprite);
    EXPECT_EQ(graphics.getFrame("frames-test-shown", 1), frame);
    // Frame 1 starts after one frame and its spacing, at 33, and ends at 33 + 32 = 65.
    EXPECT_FLOAT_EQ(frame->corner[0].u, 33.0f / 128);
    EXPECT_FLOAT_EQ(frame->corner[3].u, 65.0f / 128);
}

TEST(SpriteOrder, DepthThenHigherThenFurtherRightComesFirst)
{
    // Lower depth comes first; at equal depth the larger y, and at equal y the larger x. In the
    // third case depth 0 wins although the other sprite differs in y and x too. Two equal places
    // give false, as the standard sorting functions demand of their comparison.
    const struct {
        float za, ya, xa, zb, yb, xb;
        bool before;
    } cases[] = {
        {0, 0, 0, 1, 0, 0, true},    {1, 0, 0, 0, 0, 0, false},  {0, 100, 100, 1, 0, 0, true},
        {0, 10, 0, 0, 5, 0, true},   {0, 5, 0, 0, 10, 0, false}, {0, 5, 10, 0, 5, 3, true},
        {0, 5, 3, 0, 5, 10, false},  {0, 5, 5, 0, 5, 5, false},  {-1, -5, -5, -0.5f, 50, 50, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Graphics::drawsBefore(c.za, c.ya, c.xa, c.zb, c.yb, c.xb), c.before)
            << c.za << "," << c.ya << "," << c.xa << " vs " << c.zb << "," << c.yb << "," << c.xb;
}

// endFrame keeps the managed list in drawing order from frame to frame:
// after a shuffle, after a few moves, and with sprites of equal place keeping
// the order they had (SpriteSortTest holds the orders in detail).
TEST(SpriteOrder, EndFrameKeepsManagedSpritesInDrawingOrder)
{
    // endFrame draws and swaps as well as sorting, so a window has to be open.
    openTestWindow();
    Graphics& graphics = Graphics::instance();
    std::vector<SpritePtr> sprites;
    // A fixed seed gives the same positions on every run with the same library.
    std::srand(7);
    for (int i = 0; i < 600; ++i)
        sprites.emplace_back(graphics.createSprite(static_cast<float>(std::rand() % 700), static_cast<float>(std::rand() % 500),
                                                   static_cast<float>(std::rand() % 3), 0, 0, 4, 4, nullptr, false, false,
                                                   true));
    // Two sprites of the same place: the comparison cannot tell them apart, so only a stable sort
    // keeps the first before its twin.
    Sprite* first = graphics.createSprite(5, 5, 1, 0, 0, 4, 4, nullptr, false, false, true);
    Sprite* twin = graphics.createSprite(5, 5, 1, 0, 0, 4, 4, nullptr, false, false, true);
    sprites.emplace_back(first);
    sprites.emplace_back(twin);
    // Taken before any sorting, and from the whole managed list, so it covers sprites that were
    // there already. A multiset shows a doubled sprite as well as a lost one.
    const std::multiset<Sprite*> all(graphics.managedSprites().begin(), graphics.managedSprites().end());
    const auto inOrder = [&] {
        const std::vector<Sprite*>& list = graphics.managedSprites();
        EXPECT_EQ(std::multiset<Sprite*>(list.begin(), list.end()), all) << "sprites lost or doubled";
        return std::is_sorted(list.begin(), list.end(), [](const Sprite* a, const Sprite* b) {
            return Graphics::drawsBefore(a->quad.z, a->y, a->x, b->quad.z, b->y, b->x);
        });
    };
    const auto twinsInOrder = [&] {
        const std::vector<Sprite*>& list = graphics.managedSprites();
        return std::find(list.begin(), list.end(), first) < std::find(list.begin(), list.end(), twin);
    };
    graphics.endFrame();
    EXPECT_TRUE(inOrder());
    EXPECT_TRUE(twinsInOrder());
    // Twelve of the 600 sprites move, so the second sort starts from a list that is nearly in
    // order.
    for (int i = 0; i < 600; i += 50)
        sprites[static_cast<size_t>(i)]->moveTo(static_cast<float>(i), 250);
    graphics.endFrame();
    EXPECT_TRUE(inOrder());
    EXPECT_TRUE(twinsInOrder());
}

TEST(SpriteOrder, TileBatchIsSortedInPlaceAndKept)
{
    Graphics& graphics = Graphics::instance();
    // Graphics keeps only the pointer to the batch. The vector below is local, so the previous
    // batch has to be set again before it goes out of scope.
    std::vector<TileQuad*>* previous = graphics.tileBatch();
    TileQuad tiles[4];
    const float placement[4][3] = {{0, 0, 0}, {0, 32, 0}, {32, 32, -1}, {32, 0, 0}}; // x, y, z
    for (int i = 0; i < 4; ++i) {
        tiles[i].x = placement[i][0];
        tiles[i].y = placement[i][1];
        tiles[i].z = placement[i][2];
    }
    std::vector<TileQuad*> cells = {&tiles[0], &tiles[1], &tiles[2], &tiles[3]};
    graphics.setTileBatch(&cells);
    EXPECT_EQ(graphics.tileBatch(), &cells);
    std::vector<int> order;
    for (const TileQuad* cell : cells)
        order.push_back(static_cast<int>(cell - tiles));
    // Tile 2 leads with depth -1. Of the rest, tile 1 is higher up at y = 32, and at y = 0 tile 3
    // stands further right than tile 0. The caller's own vector is reordered, not a copy.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
    graphics.setTileBatch(previous);
}

// ---- drawn frames, read back from the back buffer before any swap ----

Rgba rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Full alpha matches what pixel() reports, so whole colours can be compared.
    return {red, green, blue, 255};
}

// A window and a small texture for tests that draw. A test builds sprites and cells, hands them to
// render(), which draws them at once without keeping them, and then asks pixel() for single points
// of the result.
class DrawnFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestWindow();
        // An 8 by 8 texture in quadrants: red top left, green top right,
        // blue bottom left, white bottom right (surface row 0 is the top).
        SDL_Surface* surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
        ASSERT_NE(surface, nullptr);
        // By the masks above red is the lowest byte and alpha the highest, so 0xFF0000FF is opaque
        // red. Row / 4 and column / 4 choose the quadrant, and the pitch, given in bytes, is
        // divided by 4 to step in pixels.
        const Uint32 colours[2][2] = {{0xFF0000FF, 0xFF00FF00}, {0xFFFF0000, 0xFFFFFFFF}};
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                static_cast<Uint32*>(surface->pixels)[row * surface->pitch / 4 + column] =
                    colours[row / 4][column / 4];
        quadrants = Graphics::instance().createTexture(surface);
        // Freed before the check, so the surface is released even when no texture was made.
        SDL_FreeSurface(surface);
        ASSERT_NE(quadrants, nullptr);
    }

    void TearDown() override
    {
        // The GL state outlives the test, so the view offset of the last render is undone here.
        // Each test gets a new texture record, so a tint set on it does not carry over either.
        glLoadIdentity();
        Graphics::instance().translateView(0, 0, 0);
        Graphics::instance().freeImage(quadrants);
    }

    SpritePtr rect(float x, float y, float z, int size, Rgba colour)
    {
        // Has no image, so the colour pointer leads to the sprite's own colour and can be written
        // without tinting others. It is not managed: only render() draws it.
        SpritePtr sprite(Graphics::instance().createSprite(x, y, z, 0, 0, size, size, nullptr, false, false, false));
        sprite->color->red = colour.red;
        sprite->color->green = colour.green;
        sprite->color->blue = colour.blue;
        return sprite;
    }

    // The pieces of endFrame without the swap, so the frame stays readable.
    void render(const std::vector<Sprite*>& sprites, std::vector<TileQuad*>* cells = nullptr, int viewX = 0,
                int viewY = 0)
    {
        // The order counts: the frame is begun and the view set before anything is drawn, and the
        // cells come before the sprites so that they lie beneath. glFinish waits until the drawing
        // is done, before pixels are read.
        Graphics& graphics = Graphics::instance();
        graphics.beginFrame();
        graphics.translateView(viewX, viewY, 0);
        graphics.drawTileBatch(cells);
        graphics.drawSprites(sprites);
        glFinish();
    }

    static Rgba pixel(int x, int y)
    {
        // glReadPixels counts from the bottom left, the same way as sprite positions.
        Rgba read;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &read);
        read.alpha = 255; // the window's alpha is not what is being tested
        return read;
    }

    // A map cell of 64 pixels showing the whole quadrant texture.
    TileQuad cell(float x, float y, float z, Image* image)
    {
        // The texture coordinates are left for the caller to set, and the caller keeps ownership
        // of them.
        TileQuad tile;
        tile.x = x;
        tile.y = y;
        tile.z = z;
        tile.width = tile.height = 64;
        tile.image = image;
        return tile;
    }

    Image* quadrants = nullptr;
    const Rgba red = rgb(255, 0, 0);
    const Rgba green = rgb(0, 255, 0);
    const Rgba blue = rgb(0, 0, 255);
    const Rgba white = rgb(255, 255, 255);
    const Rgba yellow = rgb(255, 255, 0);
};

TEST_F(DrawnFrame, ScreenFixedSpritesIgnoreTheViewOffsetWhileTheWorldMoves)
{
    // Both squares share one place and depth. The fixed one is drawn later and covers the other
    // until the offset pulls them apart.
    SpritePtr fixed = rect(0, 0, 0, 16, red);
    SpritePtr world = rect(0, 0, 0, 16, blue);
    world->screenFixed = false;
    std::unique_ptr<TexCoords> whole(makeTexCoords(0, 0, 8, 8, 8, 8, false));
    TileQuad tile = cell(0, 100, 0, quadrants);
    tile.texCoords = whole.get();
    std::vector<TileQuad*> cells = {&tile};

    render({world.get(), fixed.get()}, &cells);
    EXPECT_EQ(pixel(8, 8), red);
    EXPECT_EQ(pixel(16, 116), blue); // the bottom-left quadrant of the cell

    // The world square moves to (200, 50) and the cell from (0, 100) to (200, 150), so its
    // bottom-left quadrant is now found at (216, 166). Its old place must be empty again.
    render({world.get(), fixed.get()}, &cells, 200, 50);
    EXPECT_EQ(pixel(8, 8), red);
    EXPECT_EQ(pixel(208, 58), blue);
    EXPECT_EQ(pixel(216, 166), blue);
    EXPECT_NE(pixel(16, 116), blue);
}

TEST_F(DrawnFrame, TileBatchLiesUnderEverySpriteAndShowsOnlyTheFirstCellsImage)
{
    std::unique_ptr<TexCoords> whole(makeTexCoords(0, 0, 8, 8, 8, 8, false));
    // Sharing the texture is not enough: the batch goes by the image record of its first cell, and
    // a cell with another record is left out.
    Image other = *quadrants; // the same texture, but another record
    TileQuad first = cell(300, 300, 5, quadrants);
    TileQuad foreign = cell(400, 300, 5, &other);
    first.texCoords = foreign.texCoords = whole.get();
    std::vector<TileQuad*> cells = {&first, &foreign};
    // Its depth of -1 is below the cells' 5, yet it shows on top, because the batch is drawn first
    // whatever its depth.
    SpritePtr low = rect(300, 300, -1, 16, yellow);

    render({low.get()}, &cells);
    EXPECT_EQ(pixel(308, 308), yellow);
    EXPECT_EQ(pixel(316, 348), red); // the cell's top-left quadrant at the top
    EXPECT_EQ(pixel(348, 316), white);
    // Taken at the same places within the second cell, 16 and 48 pixels in, where it would show
    // red and white if it were drawn.
    EXPECT_NE(pixel(416, 348), red);
    EXPECT_NE(pixel(448, 316), white);

    // With an alpha of zero the cells vanish. The tint is read while drawing, so the cells
    // themselves need no change.
    quadrants->color = {255, 255, 255, 0}; // the atlas tint applies to the whole batch
    render({}, &cells);
    EXPECT_NE(pixel(316, 348), red);
}

TEST_F(DrawnFrame, OnlyDepthsFromMinusOneToTenAreVisible)
{
    // The values lie half a unit to either side of the limits, so the test does not depend on what
    // happens exactly at -1 or 10.
    const struct {
        float z;
        bool visible;
    } cases[] = {{-1.5f, false}, {-0.5f, true}, {0, true}, {9.5f, true}, {10.5f, false}, {50, false}};
    std::vector<SpritePtr> sprites;
    std::vector<Sprite*> drawn;
    for (int i = 0; i < 6; ++i) {
        // The squares are 16 wide and 40 apart, so the point at 108 + 40 * i falls in the middle
        // of the i-th and touches no other.
        sprites.push_back(rect(100 + 40 * i, 400, cases[i].z, 16, yellow));
        drawn.push_back(sprites.back().get());
    }
    render(drawn);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pixel(108 + 40 * i, 408) == yellow, cases[i].visible) << "depth " << cases[i].z;
}

TEST_F(DrawnFrame, TexturedSpriteShowsTheTopRowAtTheTopAndMirrors)
{
    Graphics& graphics = Graphics::instance();
    SpritePtr plain(graphics.createSprite(500, 300, 0, 0, 0, 8, 8, quadrants, false, false, false));
    SpritePtr mirrored(graphics.createSprite(600, 300, 0, 0, 0, 8, 8, quadrants, true, false, false));
    // The rectangle picks the part of the texture, and setSize changes only the size it is drawn
    // at: here a 4 by 4 quadrant is stretched to 32 by 32.
    SpritePtr corner(graphics.createSprite(700, 300, 0, 4, 0, 4, 4, quadrants, false, false, false));
    plain->setSize(64, 64);
    mirrored->setSize(64, 64);
    corner->setSize(32, 32);

    render({plain.get(), mirrored.get(), corner.get()});
    // Each quadrant of the enlarged sprite is 32 wide, so 16 and 48 pixels from its edges are the
    // quadrants' middles, well away from blended borders.
    EXPECT_EQ(pixel(516, 348), red);
    EXPECT_EQ(pixel(548, 348), green);
    EXPECT_EQ(pixel(516, 316), blue);
    EXPECT_EQ(pixel(548, 316), white);
    EXPECT_EQ(pixel(616, 348), green);
    EXPECT_EQ(pixel(648, 348), red);
    EXPECT_EQ(pixel(616, 316), white);
    EXPECT_EQ(pixel(716, 316), green); // the rectangle at (4, 0) is the top-right quadrant

    // White times blue stays blue, while green times blue leaves black. The sprite already points
    // to this colour and need not be made again.
    quadrants->color = {0, 0, 255, 255}; // the tint multiplies the texture
    render({plain.get()});
    EXPECT_EQ(pixel(548, 316), blue);
    EXPECT_EQ(pixel(548, 348), rgb(0, 0, 0));
}

// Sprites of two textures and plain rectangles, interleaved, tinted, scaled,
// some hidden, some placed in the window: drawn together (regrouped by
// texture where they cannot touch) they must give the very pixels they give
// drawn one at a time, each with its own bind, colour and glBegin/glEnd.
class SceneFrame : public DrawnFrame {
protected:
    void SetUp() override
    {
        DrawnFrame::SetUp();
        SDL_Surface* surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
        ASSERT_NE(surface, nullptr);
        // A row of four pixels is 16 bytes with no padding, so one index can run through the whole
        // surface. Two of three pixels have an alpha of 0x80 and let what lies beneath show
        // through, which makes a wrong drawing order visible.
        for (int i = 0; i < 16; ++i)
            static_cast<Uint32*>(surface->pixels)[i] = i % 3 ? 0x80FFC000 : 0xFF2040A0;
        stripes = Graphics::instance().createTexture(surface);
        SDL_FreeSurface(surface);
        // Same texture as the quadrants but a record and tint of its own: sprites of both can
        // share a bind, yet must keep their different colours.
        tinted = *quadrants;
        tinted.color = {255, 128, 64, 200};
    }

    void TearDown() override
    {
        // The tinted record has no texture of its own to free; the one it shares goes with the
        // quadrants in the base class.
        Graphics::instance().freeImage(stripes);
        DrawnFrame::TearDown();
    }

    // The scene's i-th sprite at (x, y) and depth z, drawn w by h.
    Sprite* add(int i, float x, float y, float z, float w, float h)
    {
        // The traits follow from i by remainders. Sprite 5, for example, shows the quadrants, is
        // mirrored and visible, and moves with the view; sprite 3 uses the tinted record and is
        // hidden. Even numbers are plain or striped and stay fixed in the window, odd ones move.
        Image* images[] = {nullptr, quadrants, stripes, &tinted};
        Image* image = images[i % 4];
        SpritePtr sprite(Graphics::instance().createSprite(x, y, z, 0, 0, image ? 4 : 30, image ? 4 : 30, image,
                                                           i % 5 == 0, false, false));
        sprite->setSize(w, h);
        // Only plain sprites are coloured here, since for the others the colour is the image's and
        // shared. Alpha runs from 120 to 249, so these rectangles are always partly transparent.
        if (!image) {
            sprite->color->red = 40 * (i % 6);
            sprite->color->alpha = 120 + i % 130;
        }
        sprite->visible = i % 11 != 3;
        sprite->screenFixed = i % 2 == 0;
        // The list for drawing holds the bare address, noted before ownership moves on; the sprite
        // itself stays where it is.
        scene.push_back(sprite.get());
        owned.push_back(std::move(sprite));
        return scene.back();
    }

    static std::vector<std::uint32_t> frame()
    {
        // One 32-bit value for each pixel of the 800 by 600 window, alpha included.
        std::vector<std::uint32_t> pixels(800 * 600);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    void expectSamePixelsAsOneByOne(int viewX, int viewY)
    {
        // The batched frame is copied out before the second one is begun, because both use the
        // same back buffer. A list of one sprite leaves nothing to regroup, so the second frame is
        // the plain reference.
        render(scene, nullptr, viewX, viewY);
        const std::vector<std::uint32_t> batched = frame();
        Graphics& graphics = Graphics::instance();
        graphics.beginFrame();
        graphics.translateView(viewX, viewY, 0);
        for (Sprite* sprite : scene)
            graphics.drawSprites({sprite});
        glFinish();
        const std::vector<std::uint32_t> single = frame();

        // Counting the differences keeps a failure to one number instead of two lists of 480000
        // pixels.
        size_t differing = 0;
        for (size_t i = 0; i < batched.size(); ++i)
            differing += batched[i] != single[i];
        EXPECT_EQ(differing, 0u);
        // Two blank frames would be equal as well. If every pixel matched the first one, the
        // comparison would have proved nothing.
        EXPECT_NE(std::count(batched.begin(), batched.end(), batched.front()), static_cast<long>(batched.size()))
            << "the scene drew nothing";
    }

    Image* stripes = nullptr;
    Image tinted;
    std::vector<SpritePtr> owned;
    std::vector<Sprite*> scene;
};

TEST_F(SceneFrame, BatchedSpritesGiveTheSamePixelsAsSpritesDrawnOneByOne)
{
    // Places and sizes are computed, so each run draws the same scene: sprite 1 stands at (77,
    // 113) with depth 1 and measures 29 by 29. Depths go 0, 1, 2 and round again, so this list is
    // not sorted by depth.
    for (int i = 0; i < 48; ++i)
        add(i, static_cast<float>(40 + (i * 37) % 600), static_cast<float>(60 + (i * 53) % 400),
            static_cast<float>(i % 3), static_cast<float>(20 + i % 7 * 9), static_cast<float>(18 + i % 5 * 11));
    expectSamePixelsAsOneByOne(30, -20);
}

// Many sprites in a sorted order, as endFrame gives them: crowds that touch,
// loners, neighbours a pixel apart or sharing an edge, fractional sizes
// (units are drawn at odd scales) and sprites reaching out of the window,
// where the regrouping moves the most.
TEST_F(SceneFrame, RegroupedCrowdsGiveTheSamePixelsAsSpritesDrawnOneByOne)
{
    // The scale runs from 0.35 to about 1.31, which gives widths from 14 to about 52. x starts at
    // -60.5 and y at -50, and both reach past 800 and 600, so some sprites are cut by every edge.
    // With one depth for all, y and then x decide the order.
    for (int i = 0; i < 600; ++i) {
        const float scale = 0.35f + static_cast<float>(i % 8) * 0.137f;
        const float x = static_cast<float>((i * 7919) % 900) - 60.5f + static_cast<float>(i % 3) * 0.25f;
        const float y = static_cast<float>((i * 104729) % 700) - 50.0f + static_cast<float>(i % 5) * 0.4f;
        add(i, x, y, 1, 40 * scale, 30 * scale);
    }
    // Edge to edge and one pixel apart.
    add(1, 300, 300, 1, 16, 16);
    add(2, 316, 300, 1, 16, 16);
    add(1, 333, 300, 1, 16, 16);
    std::stable_sort(scene.begin(), scene.end(), [](const Sprite* a, const Sprite* b) {
        return Graphics::drawsBefore(a->quad.z, a->y, a->x, b->quad.z, b->y, b->x);
    });
    expectSamePixelsAsOneByOne(-13, 7);
}

TEST_F(DrawnFrame, SpriteFromAnImageNameKeepsItsOwnCopy)
{
    ScratchFolder scratch;
    settings.images_path = scratch.path() + "/images/";
    // The default image is missing too, so the failed load further down cannot fall back to it.
    settings.default_image_name = "missing-default.png";
    ASSERT_TRUE(writePng(settings.images_path + "sprites-test-square.png", 4, 4, std::vector<Rgba>(16, green)));
    Graphics& graphics = Graphics::instance();

    SpritePtr sprite(graphics.createImageSprite("sprites-test-square.png"));
    ASSERT_NE(sprite->image, nullptr);
    // The sprite owns this image record and takes its tint from it, so tinting the sprite leaves
    // the cached image alone. Only the texture behind the two records is the same.
    EXPECT_EQ(sprite->image, sprite->ownedImage.get());
    EXPECT_EQ(sprite->color, &sprite->ownedImage->color);
    const Image* cached = graphics.findImage("sprites-test-square.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(sprite->image, cached);
    EXPECT_EQ(sprite->image->textureName(), cached->textureName());
    EXPECT_TRUE(isManaged(sprite.get()));
    sprite.reset();
    // Destroying the sprite must not take the shared texture from the cache, which would then be
    // handing out an image with no texture.
    EXPECT_NE(graphics.findImage("sprites-test-square.png")->textureName(), 0u);

    // The missing file is expected, so whatever is printed about it is caught and not compared.
    CapturedOutput output;
    output.start();
    SpritePtr missing(graphics.createImageSprite("sprites-test-nothing.png"));
    output.stop();
    EXPECT_EQ(missing->image, nullptr);
    // With no image the colour pointer goes back to the sprite's own colour instead of being null.
    EXPECT_EQ(missing->color, &missing->ownColor);
}

} // namespace
