// Generates the game's art and the data that goes with it: the tile images
// with the world data, and the unit sheets with the unit definitions. Run
// through the build target "art", which writes into data/images/ and
// data/defs/ of the source tree; the output is the same on every run.

#include "OutputFiles.h"
#include "Png.h"
#include "Preview.h"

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
        debug(1, "Usage: artgen IMAGES_FOLDER DEFS_FOLDER [PREVIEW_PNG]\n");
        return 1;
    }
    const std::string imagesDir = argv[1];
    const std::string defsDir = argv[2];
    for (const ImageFile& file : imageFiles())
        if (!writePng(file.draw(), imagesDir + "/" + file.name))
            return 1;
    for (const DefsFile& file : defsFiles())
        if (!writeText(file.text(), defsDir + "/" + file.name))
            return 1;
    if (argc == 4 && !writePreview(imagesDir, argv[3]))
        return 1;
    return 0;
}
