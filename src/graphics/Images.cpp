// The image half of Graphics: image files become textures once and are
// cached by the name they were asked for.

#include "core/DataText.h"
#include "core/Debug.h"
#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "graphics/ImageSurface.h"
#include "graphics/TextureNames.h"

#include <GL/gl.h>
#include <SDL_image.h>

std::unique_ptr<Image> Graphics::getImage(const std::string& name)
{
    if (name.empty())
        return nullptr;
    Image* cached = findImage(name);
    if (!cached || cached->textureName() == 0) {
        SDL_Surface* surface = loadSurface(name);
        if (!surface) {
            debug(3, name + " not loaded.\n");
            return nullptr;
        }
        cached = createTexture(surface);
        storeImage(cached, name);
        SDL_FreeSurface(surface);
    }
    return std::make_unique<Image>(*cached);
}

SDL_Surface* Graphics::loadSurface(const std::string& name)
{
    // An empty name names no file (the empty tile type has one): it goes
    // straight to the default image instead of trying to load the folder.
    // A name holding a NUL byte would be cut into another file's name.
    if (holdsNul(name))
        debug(3, "Image name \"" + shownText(name) + "\" holds a NUL byte and is not used.\n");
    SDL_Surface* surface = name.empty() || holdsNul(name) ? nullptr : loadImageFile(settings.images_path + name);
    if (!surface && name != settings.default_image_name)
        return loadSurface(settings.default_image_name);
    return surface;
}

SDL_Surface* Graphics::loadImageFile(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        debug(3, "Could not load " + path + "\n");
        return nullptr;
    }
    if (isPowerOfTwo(loaded->w) && isPowerOfTwo(loaded->h))
        return textureSurface(loaded);
    debug(3, path + (isPowerOfTwo(loaded->w) ? " height" : " width") + " is not a power of 2!\n");
    SDL_FreeSurface(loaded);
    return nullptr;
}

Image* Graphics::createTexture(SDL_Surface* surface)
{
    const int bytesPerPixel = surface->format->BytesPerPixel;
    const bool redFirst = surface->format->Rmask == 0xFF;
    GLenum format = 0;
    // The texture's own format is the pixels' without the channel order:
    // some drivers take no other.
    GLint internalFormat = 0;
    if (bytesPerPixel == 4) {
        format = redFirst ? GL_RGBA : GL_BGRA;
        internalFormat = GL_RGBA;
    } else if (bytesPerPixel == 3) {
        format = redFirst ? GL_RGB : GL_BGR;
        internalFormat = GL_RGB;
    } else
        debug(3, "Image is not truecolor..  this will probably break.\n");

    Image* image = new Image();
    image->width = surface->w;
    image->height = surface->h;

    const GLuint name = generateTexture();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pixels of an unknown layout are not uploaded: the texture stays empty
    // rather than being filled from a misread buffer.
    if (format != 0)
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, surface->w, surface->h, 0, format, GL_UNSIGNED_BYTE,
                     surface->pixels);
    image->texture = std::make_shared<unsigned int>(name);
    return image;
}

Image* Graphics::findImage(const std::string& name)
{
    const auto found = imageCache.find(name);
    return found == imageCache.end() ? nullptr : found->second;
}

void Graphics::storeImage(Image* image, const std::string& name)
{
    if (!image)
        return;
    Image*& slot = imageCache[name];
    if (slot == image)
        return;
    if (slot)
        freeImage(slot);
    slot = image;
}

void Graphics::freeImage(Image* image)
{
    if (!image)
        return;
    if (image->texture && *image->texture != 0) {
        deleteTexture(*image->texture);
        // Copies share the handle: they now see no texture.
        *image->texture = 0;
    }
    delete image;
}

void Graphics::releaseWorldTables()
{
    for (auto& [name, image] : imageCache)
        freeImage(image);
    imageCache.clear();
    frameSets.clear();
    batch = nullptr;
}
