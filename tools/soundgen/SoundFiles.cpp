/*
 * Lists each output file with the function that makes it and whether it loops; the functions are
 * stored, not called, so no sound is synthesised until a caller asks for it.
 */
#include "SoundFiles.h"

#include "Ambience.h"
#include "Effects.h"

const std::vector<SoundFile>& soundFiles()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<SoundFile> files = {
        {"hit.wav", hitSound, false},
        {"hit-shell.wav", shellHitSound, false},
        {"swing.wav", swingSound, false},
        {"step.wav", stepSound, false},
        {"eat.wav", eatSound, false},
        {"death-hero.wav", heroDeathSound, false},
        {"death-wolf.wav", wolfDeathSound, false},
        {"death-boar.wav", boarDeathSound, false},
        {"death-beetle.wav", beetleDeathSound, false},
        {"day.wav", dayAmbience, true},
        {"night.wav", nightAmbience, true},
    };
    return files;
}
