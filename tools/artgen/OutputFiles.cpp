/*
 * Pairs each image's name with a function that draws it, so listing the files draws nothing.
 */
#include "OutputFiles.h"

#include "Artwork.h"
#include "InterfacePictures.h"
#include "UnitSheets.h"

std::vector<ImageFile> imageFiles()
{
    std::vector<ImageFile> files;
    // The lambda keeps only a reference to the list's entry, which must outlive the returned
    // ImageFile.
    for (const PictureFile& file : pictureFiles())
        files.push_back({file.name, [&file] { return sheetOf(file); }});
    for (const UnitSheet& sheet : unitSheets())
        files.push_back({sheet.image(), [&sheet] { return sheetImage(sheet); }});
    files.push_back({"panel.png", panelPicture});
    files.push_back({"helppanel.png", helpPanelPicture});
    files.push_back({"findingspanel.png", findingsPanelPicture});
    files.push_back({"barframe.png", barFramePicture});
    return files;
}
