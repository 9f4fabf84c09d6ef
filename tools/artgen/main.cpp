// Generates the game's tile art and its world data. Run through the build
// target "art", which writes into data/images/ and data/defs/world.defs of
// the source tree; the output is the same on every run.

#include "Artwork.h"
#include "Png.h"
#include "Preview.h"
#include "WorldDefs.h"

#include "core/Debug.h"

#include <cstdio>
#include <string>

namespace {

bool writeText(const std::string& text, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        debug(1, "Could not open " + path + " for writing.\n");
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) {
        debug(1, "Could not write " + path + ".\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        debug(1, "Usage: artgen IMAGES_FOLDER WORLD_DEFS_FILE [PREVIEW_PNG]\n");
        return 1;
    }
    const std::string imagesDir = argv[1];
    for (const PictureFile& file : pictureFiles())
        if (!writePng(sheetOf(file), imagesDir + "/" + file.name))
            return 1;
    if (!writeText(worldDefs(), argv[2]))
        return 1;
    if (argc == 4 && !writePreview(imagesDir, argv[3]))
        return 1;
    return 0;
}
