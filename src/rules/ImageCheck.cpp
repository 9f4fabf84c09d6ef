#include "rules/CheckData.h"

#include "config/Settings.h"
#include "graphics/TexCoords.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <map>

namespace {

// What decoding a file found, kept with the file's identity: a running game
// checks its data at every reload, and decoding the unit sheets again each
// time would cost more than the rest of the check. A file that changed in
// any way is decoded again.
struct DecodedFile {
    dev_t device = 0;
    ino_t inode = 0;
    off_t bytes = 0;
    timespec modified = {};
    ImageSize size;

    bool sameFile(const struct stat& status) const
    {
        return device == status.st_dev && inode == status.st_ino && bytes == status.st_size &&
               modified.tv_sec == status.st_mtim.tv_sec && modified.tv_nsec == status.st_mtim.tv_nsec;
    }
};

std::map<std::string, DecodedFile>& decodedFiles()
{
    static std::map<std::string, DecodedFile> files;
    return files;
}

ImageSize decode(const std::string& path)
{
    struct stat status = {};
    const bool known = stat(path.c_str(), &status) == 0;
    DecodedFile& file = decodedFiles()[path];
    if (known && file.sameFile(status))
        return file.size;
    ImageSize size;
    // Decoding needs no video mode, so the checker opens no window.
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        size = {surface->w, surface->h, isPowerOfTwo(surface->w) && isPowerOfTwo(surface->h)};
        SDL_FreeSurface(surface);
    }
    file = known ? DecodedFile{status.st_dev, status.st_ino, status.st_size, status.st_mtim, size} : DecodedFile{};
    return size;
}

} // namespace

ImageSize CheckData::image(const std::string& name)
{
    const auto found = images.find(name);
    if (found != images.end())
        return found->second;
    const ImageSize size = decode(settings.images_path + name);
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
