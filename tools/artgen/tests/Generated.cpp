/*
 * Draws an image on its first request and keeps it for later ones; an unknown name yields an empty
 * raster.
 */
#include "Generated.h"

#include "OutputFiles.h"

#include <map>

const Raster& generatedImage(const std::string& name)
{
    // Map entries stay put while others are added, so references returned earlier remain valid.
    static std::map<std::string, Raster> drawn;
    auto found = drawn.find(name);
    if (found == drawn.end()) {
        for (const ImageFile& file : imageFiles())
            if (file.name == name)
                found = drawn.emplace(name, file.draw()).first;
    }
    static const Raster none(0, 0);
    return found != drawn.end() ? found->second : none;
}
