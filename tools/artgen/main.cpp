// Draws the game's images: the tile pictures, the unit sheets and the
// interface pictures. Run through the build target "art", which writes into
// data/images/ of the source tree; the output is the same on every run. The
// data files that use the images (tiles, map region, units) are authored by
// hand and never written here.

#include "OutputFiles.h"
#include "Png.h"

#include "core/Debug.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        debug(1, "Usage: artgen IMAGES_FOLDER\n");
        return 1;
    }
    const std::string imagesDir = argv[1];
    for (const ImageFile& file : imageFiles())
        if (!writePng(file.draw(), imagesDir + "/" + file.name))
            return 1;
    return 0;
}
