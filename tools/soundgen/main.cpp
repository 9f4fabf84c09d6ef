// Synthesises the game's sounds: the creatures' effects and the ambience
// loops. Run through the build target "sounds", which writes into
// data/sounds/ of the source tree; the output is the same on every run. The
// data files that name the sounds are authored by hand and never written here.
// Given a rate, it writes the same sounds at that lower rate: the smaller set
// the browser page downloads.

#include "SoundFiles.h"
#include "WavFile.h"

#include "core/Debug.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const int rate = argc == 3 ? std::atoi(argv[2]) : 0;
    if (argc < 2 || argc > 3 || (argc == 3 && rate <= 0)) {
        debug(1, "Usage: soundgen SOUNDS_FOLDER [LOWER_RATE]\n");
        return 1;
    }
    const std::string folder = argv[1];
    for (const SoundFile& file : soundFiles()) {
        const Wave wave = file.make();
        if (!writeWav(rate > 0 && rate < wave.rate ? wave.resampled(rate, file.loop) : wave, folder + "/" + file.name))
            return 1;
    }
    return 0;
}
