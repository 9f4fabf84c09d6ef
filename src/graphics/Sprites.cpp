#include "graphics/Graphics.h"

#include <GL/gl.h>

#include <algorithm>
#include <unordered_set>

namespace {

// Quad corners in the order they are emitted: bottom left, bottom right, top
// right, top left.
const int drawOrder[4] = {1, 3, 2, 0};

// Every vertex gets its colour and texture coordinates, the same attributes
// on each: some GL emulations draw garbage for a vertex that lacks one. A
// quad without coordinates is plain-coloured, drawn with the white texel.
void emitVertex(const TexCoords* texCoords, int corner, const Color& color, float x, float y, float z)
{
    glColor4ub(static_cast<GLubyte>(color.red), static_cast<GLubyte>(color.green), static_cast<GLubyte>(color.blue),
               static_cast<GLubyte>(color.alpha));
    if (texCoords)
        glTexCoord2f(texCoords->corner[corner].u, texCoords->corner[corner].v);
    else
        glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x, y, z);
}

} // namespace

// ---- sprite geometry ----

void Sprite::setSize(float newWidth, float newHeight)
{
    if (newWidth >= 0) {
        quad.corner[2].x = quad.corner[1].x + newWidth;
        quad.corner[3].x = quad.corner[1].x + newWidth;
        width = newWidth;
    }
    if (newHeight >= 0) {
        quad.corner[0].y = quad.corner[1].y + newHeight;
        quad.corner[2].y = quad.corner[1].y + newHeight;
        height = newHeight;
    }
}

void Sprite::moveTo(float newX, float newY)
{
    x = newX;
    y = newY;
    const float w = quad.corner[3].x - quad.corner[1].x;
    const float h = quad.corner[2].y - quad.corner[1].y;
    const float left = centred ? newX - w / 2.0f : newX;
    const float bottom = centred ? newY - h / 2.0f : newY;
    quad.corner[0] = {left, bottom + h};
    quad.corner[1] = {left, bottom};
    quad.corner[2] = {left + w, bottom + h};
    quad.corner[3] = {left + w, bottom};
}

void Sprite::setPosition(float newX, float newY, float z)
{
    moveTo(newX, newY);
    quad.z = z;
}

// ---- creation and destruction ----

Sprite* Graphics::createSprite(float x, float y, float z, float srcX, float srcY, int width, int height, Image* image,
                               bool mirrored, bool centred, bool managedSprite)
{
    Sprite* sprite = new Sprite();
    sprite->setSize(static_cast<float>(width), static_cast<float>(height));
    sprite->setPosition(x, y, z);
    if (image) {
        sprite->texCoords = makeTexCoords(srcX, srcY, static_cast<float>(width), static_cast<float>(height),
                                          image->width, image->height, mirrored);
        sprite->image = image;
        sprite->color = &image->color;
    }
    sprite->width = static_cast<float>(width);
    sprite->height = static_cast<float>(height);
    // The quad stays corner-based until the next move.
    sprite->centred = centred;
    if (managedSprite) {
        sprite->managedSlot = managed.size();
        managed.push_back(sprite);
    }
    return sprite;
}

Sprite* Graphics::createImageSprite(const std::string& name)
{
    std::unique_ptr<Image> copy = getImage(name);
    Sprite* sprite = createImageSprite(copy.get());
    // The sprite keeps the copy so that destroySprite releases it.
    sprite->ownedImage = std::move(copy);
    return sprite;
}

Sprite* Graphics::createImageSprite(Image* image)
{
    return createSprite(20.0f, 20.0f, 0.0f, 0, 0, 0, 0, image, false, false, true);
}

Sprite* Graphics::createRectSprite(float x, float y, float z, int width, int height)
{
    return createSprite(x, y, z, 0, 0, width, height, nullptr, false, false, true);
}

bool Graphics::ownedByFrameSet(const TexCoords* texCoords) const
{
    for (const auto& set : frameSets)
        for (const auto& frame : set.second)
            if (frame.get() == texCoords)
                return true;
    return false;
}

void Graphics::destroySprite(Sprite* sprite)
{
    if (!sprite)
        return;
    if (sprite->texCoords && !ownedByFrameSet(sprite->texCoords))
        delete sprite->texCoords;
    // Erasing here would cost a search and a shift of the list per sprite:
    // the gap is closed once for all before the list is next read.
    if (sprite->managedSlot != Sprite::unmanaged) {
        managed[sprite->managedSlot] = nullptr;
        ++destroyedSlots;
    }
    delete sprite;
}

// ---- frame sets ----

namespace {

bool sameFrame(const std::unique_ptr<TexCoords>& a, const std::unique_ptr<TexCoords>& b)
{
    if (!a || !b)
        return !a && !b;
    for (int i = 0; i < 4; ++i)
        if (a->corner[i].u != b->corner[i].u || a->corner[i].v != b->corner[i].v)
            return false;
    return true;
}

} // namespace

void Graphics::createFrames(const std::string& name, int rows, int columns, int frameWidth, int frameHeight,
                            int textureWidth, int textureHeight)
{
    std::vector<std::unique_ptr<TexCoords>> sheet;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // One pixel of spacing separates neighbouring frames on the sheet.
            const float left = static_cast<float>(c * frameWidth + c);
            const float top = static_cast<float>(r * frameHeight + r);
            sheet.emplace_back(makeTexCoords(left, top, static_cast<float>(frameWidth),
                                             static_cast<float>(frameHeight), textureWidth, textureHeight, false));
        }
    // Every new unit registers its sheet: a sheet the set already holds is
    // not appended again, so the sets stay as large as their distinct sheets.
    std::vector<std::unique_ptr<TexCoords>>& frames = frameSets[name];
    if (!sheet.empty() && std::search(frames.begin(), frames.end(), sheet.begin(), sheet.end(), sameFrame) != frames.end())
        return;
    for (auto& frame : sheet)
        frames.push_back(std::move(frame));
}

void Graphics::forgetFrameSets()
{
    std::unordered_set<const TexCoords*> frames;
    for (const auto& set : frameSets)
        for (const auto& frame : set.second)
            frames.insert(frame.get());
    for (Sprite* sprite : managed)
        if (sprite && frames.count(sprite->texCoords))
            sprite->texCoords = nullptr;
    frameSets.clear();
}

void Graphics::setSpriteImage(Sprite* sprite, const std::string& name)
{
    if (sprite->texCoords && !ownedByFrameSet(sprite->texCoords))
        delete sprite->texCoords;
    sprite->texCoords = nullptr;
    const Color tint = *sprite->color;
    sprite->ownedImage = getImage(name);
    sprite->image = sprite->ownedImage.get();
    sprite->color = sprite->image ? &sprite->image->color : &sprite->ownColor;
    *sprite->color = tint;
}

TexCoords* Graphics::getFrame(const std::string& name, unsigned index)
{
    const auto set = frameSets.find(name);
    // An empty set has no frame 0 to fall back on.
    if (set == frameSets.end() || set->second.empty())
        return nullptr;
    if (index >= set->second.size())
        index = 0;
    return set->second[index].get();
}

// ---- order and drawing ----

const std::vector<Sprite*>& Graphics::managedSprites()
{
    dropDestroyedSprites();
    return managed;
}

void Graphics::dropDestroyedSprites()
{
    if (destroyedSlots == 0)
        return;
    managed.erase(std::remove(managed.begin(), managed.end(), nullptr), managed.end());
    destroyedSlots = 0;
    for (std::size_t i = 0; i < managed.size(); ++i)
        managed[i]->managedSlot = i;
}

void Graphics::sortSprites()
{
    dropDestroyedSprites();
    // The list keeps last frame's order, which moving units change little.
    spriteSort.sort(managed);
    for (std::size_t i = 0; i < managed.size(); ++i)
        managed[i]->managedSlot = i;
}

void Graphics::setTileBatch(std::vector<TileQuad*>* cells)
{
    if (cells)
        std::sort(cells->begin(), cells->end(), [](const TileQuad* a, const TileQuad* b) {
            return drawsBefore(a->z, a->y, a->x, b->z, b->y, b->x);
        });
    batch = cells;
}

void Graphics::drawTileBatch(std::vector<TileQuad*>* cells)
{
    if (!cells || cells->empty() || !cells->front()->image)
        return;
    const Image* atlas = cells->front()->image;
    glBindTexture(GL_TEXTURE_2D, atlas->textureName());
    glBegin(GL_QUADS);
    for (const TileQuad* cell : *cells) {
        if (cell->image != atlas)
            continue;
        const float x0 = cell->x;
        const float y0 = cell->y;
        const float x1 = x0 + cell->width;
        const float y1 = y0 + cell->height;
        const Quad::Corner corners[4] = {{x0, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
        for (int corner : drawOrder)
            emitVertex(cell->texCoords, corner, atlas->color, corners[corner].x, corners[corner].y, cell->z);
    }
    glEnd();
}

void Graphics::drawSprites(const std::vector<Sprite*>& sprites)
{
    bool drawing = false;
    GLuint bound = 0;
    for (const Sprite* sprite : runOrder.arrange(sprites, offset.x, offset.y, viewWidth, viewHeight)) {
        const GLuint texture = sprite->image ? sprite->image->textureName() : plainTexture;
        if (!drawing || texture != bound) {
            if (drawing)
                glEnd();
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
            glBegin(GL_QUADS);
        }
        drawing = true;
        // Window-placed sprites undo the view translation the camera applied.
        const float shiftX = sprite->screenFixed ? static_cast<float>(offset.x) : 0.0f;
        const float shiftY = sprite->screenFixed ? static_cast<float>(offset.y) : 0.0f;
        for (int corner : drawOrder)
            emitVertex(sprite->texCoords, corner, *sprite->color, sprite->quad.corner[corner].x - shiftX,
                       sprite->quad.corner[corner].y - shiftY, sprite->quad.z);
    }
    if (drawing)
        glEnd();
}
