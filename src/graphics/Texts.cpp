// The text half of Graphics: fonts by name and size, and sprites showing
// rendered texts, with the pictures of repeated labels shared.

#include "config/Settings.h"
#include "core/DataText.h"
#include "core/Debug.h"
#include "graphics/Graphics.h"

Font* Graphics::getFont(const std::string& name, int size)
{
    if (size < 1 || size > 999)
        return nullptr;
    const auto byName = fonts.find(name);
    if (byName != fonts.end()) {
        const auto bySize = byName->second.find(size);
        if (bySize != byName->second.end())
            return bySize->second.get();
    }
    // Remembered: a text that changes every frame asks for its font every
    // time, and would print the same failure every time.
    const std::pair<std::string, int> file(settings.fonts_path + name + ".ttf", size);
    if (failedFonts.count(file))
        return nullptr;
    if (loadFont(name, size))
        return fonts[name][size].get();
    failedFonts.insert(file);
    return nullptr;
}

bool Graphics::loadFont(const std::string& name, int size)
{
    // A name holding a NUL byte would be cut into another file's name.
    if (holdsNul(name)) {
        debug(3, "Font name \"" + shownText(name) + "\" holds a NUL byte and is not used.\n");
        return false;
    }
    auto font = std::make_unique<Font>();
    if (!font->load(settings.fonts_path + name + ".ttf", size))
        return false;
    fonts[name][size] = std::move(font);
    return true;
}

Image* Graphics::findTextImage(const Font* font, const std::string& text) const
{
    const auto byFont = textCache.find(font);
    if (byFont == textCache.end())
        return nullptr;
    const auto found = byFont->second.find(text);
    return found == byFont->second.end() ? nullptr : found->second;
}

void Graphics::storeTextImage(Image* image, const Font* font, const std::string& text)
{
    // Only reached for a text the cache lacked, so nothing is filed here yet.
    textCache[font][text] = image;
}

void Graphics::releaseTextImage(Sprite* sprite)
{
    Image* image = sprite->image;
    sprite->image = nullptr;
    if (!image)
        return;
    const auto users = textUsers.find(image);
    if (users == textUsers.end()) {
        freeImage(image);
        return;
    }
    if (--users->second > 0)
        return;
    textUsers.erase(users);
    for (auto& byFont : textCache)
        for (auto entry = byFont.second.begin(); entry != byFont.second.end(); ++entry)
            if (entry->second == image) {
                byFont.second.erase(entry);
                break;
            }
    freeImage(image);
}

void Graphics::setSpriteText(Sprite* sprite, const std::string& fontName, int fontSize, const std::string& wholeText,
                             bool cached, const std::string& owner)
{
    const Font* font = getFont(fontName, fontSize);
    const std::size_t fitting = font ? font->fittingLength(wholeText, maxTextureSide()) : wholeText.size();
    if (fitting < wholeText.size())
        debug(3, owner + ": the text of " + std::to_string(wholeText.size()) + " characters is larger than " +
                     std::to_string(maxTextureSide()) + " pixels a side at font size " + std::to_string(fontSize) +
                     "; it is cut to " + std::to_string(fitting) + " characters.\n");
    const std::string text = wholeText.substr(0, fitting);
    Image* image = font ? findTextImage(font, text) : nullptr;
    TextSize size;
    if (image) {
        size = font->measureText(text);
        // Counted before the old picture goes, so that setting the text a
        // sprite already shows keeps its picture.
        ++textUsers[image];
    } else if (font) {
        image = new Image();
        size = font->renderText(image, text);
        if (cached) {
            storeTextImage(image, font, text);
            textUsers[image] = 1;
        }
    }
    releaseTextImage(sprite);
    sprite->image = image;
    sprite->setSize(static_cast<float>(size.width), static_cast<float>(size.height));
    delete sprite->texCoords;
    sprite->texCoords = image ? makeTexCoords(0, 0, static_cast<float>(size.width), static_cast<float>(size.height),
                                              image->width, image->height, false)
                              : nullptr;
}

void Graphics::destroyTextSprite(Sprite*& sprite)
{
    if (!sprite)
        return;
    releaseTextImage(sprite);
    destroySprite(sprite);
    sprite = nullptr;
}
