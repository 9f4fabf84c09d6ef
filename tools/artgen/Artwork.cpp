/*
 * Lists the image files of the game with the functions that draw their pictures, and builds a
 * file's sheet by calling those functions in order. The table holds functions and not finished
 * pictures, so nothing is drawn until sheetOf is called.
 */
#include "Artwork.h"

#include "Diamond.h"
#include "FrameGrid.h"
#include "Pictures.h"

const std::vector<PictureFile>& pictureFiles()
{
    static const std::vector<PictureFile> files = {
        {"terrain.png", {grassPicture, dirtPathPicture, sandPicture, shallowWaterPicture}},
        {"deepwater.png", {deepWaterPicture}},
        {"darkgrass.png", {darkGrassPicture}},
        {"flowers.png", {flowersPicture}},
        {"rock.png", {rockPicture}},
        {"wildground.png", {lightGrassPicture, dryGrassPicture, stonyGroundPicture}},
        {"wildcover.png", {tallGrassPicture, reedsPicture, pebblesPicture}},
        {"default.png", {missingArtPicture}},
    };
    return files;
}

Raster sheetOf(const PictureFile& file)
{
    const int used = static_cast<int>(file.pictures.size()) * tileSize;
    // If tileSize were 64, three pictures would take 192 pixels and the sheet would be 256 wide.
    Raster sheet(powerOfTwoAtLeast(used), tileSize);
    for (size_t i = 0; i < file.pictures.size(); ++i)
        sheet.paste(file.pictures[i](), static_cast<int>(i) * tileSize, 0);
    return sheet;
}
