// Synthesises the game's sounds: the creatures' effects and the ambience
// loops. Run through the build target "sounds", which writes into
// data/sounds/ of the source tree; the output is the same on every run. The
// data files that name the sounds are authored by hand and never written here.

#include "SoundFiles.h"
#include "WavFile.h"

#include "core/Debug.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        debug(1, "Usage: soundgen SOUNDS_FOLDER\n");
        return 1;
    }
    const std::string folder = argv[1];
    for (const SoundFile& file : soundFiles())
        if (!writeWav(file.make(), folder + "/" + file.name))
            return 1;
    return 0;
}
