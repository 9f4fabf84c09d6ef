#include "OutputFiles.h"

#include "Artwork.h"
#include "InterfacePictures.h"
#include "UnitDefs.h"
#include "UnitSheets.h"
#include "WorldDefs.h"

const char* const generatedNotice = "-- Written by tools/artgen together with the images (build the target \"art\");\n"
                                    "-- change the generator rather than this file.\n";

std::vector<ImageFile> imageFiles()
{
    std::vector<ImageFile> files;
    for (const PictureFile& file : pictureFiles())
        files.push_back({file.name, [&file] { return sheetOf(file); }});
    for (const UnitSheet& sheet : unitSheets())
        files.push_back({sheet.image(), [&sheet] { return sheetImage(sheet); }});
    files.push_back({"panel.png", panelPicture});
    files.push_back({"barframe.png", barFramePicture});
    return files;
}

const std::vector<DefsFile>& defsFiles()
{
    static const std::vector<DefsFile> files = {
        {"world.defs", worldDefs},
        {"units.defs", unitDefs},
        {"hero.player", heroDefs},
    };
    return files;
}
