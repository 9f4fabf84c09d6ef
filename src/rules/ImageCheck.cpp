#include "rules/CheckData.h"

#include "config/Settings.h"
#include "graphics/TexCoords.h"

#include <SDL_image.h>

ImageSize CheckData::image(const std::string& name)
{
    const auto found = images.find(name);
    if (found != images.end())
        return found->second;
    ImageSize size;
    // Decoding needs no video mode, so the checker opens no window.
    if (SDL_Surface* surface = IMG_Load((settings.images_path + name).c_str())) {
        size = {surface->w, surface->h, isPowerOfTwo(surface->w) && isPowerOfTwo(surface->h)};
        SDL_FreeSurface(surface);
    }
    images[name] = size;
    return size;
}

ImageSize CheckData::checkImage(const std::vector<std::string>& keys, const std::string& what, const std::string& name)
{
    const ImageSize size = image(name);
    if (size.loaded)
        return size;
    const std::string path = settings.images_path + name;
    const std::string instead = "; the game shows the default image " + settings.default_image_name + " instead.";
    if (size.width == 0)
        report.about(keys, "image " + path + " of " + what + " cannot be loaded" + instead);
    else
        report.about(keys, "image " + path + " of " + what + " is " + std::to_string(size.width) + "x" +
                               std::to_string(size.height) + " pixels, not powers of two" + instead);
    return image(settings.default_image_name);
}
