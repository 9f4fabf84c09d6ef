/*
 * Loads a sound file on its first request and answers later ones from a map that owns the chunks
 * until destruction.
 */
#include "sound/SoundBank.h"

#include "config/Settings.h"
#include "core/DataText.h"
#include "core/Debug.h"
#include "sound/SoundFile.h"

#include <SDL_mixer.h>

SoundBank::~SoundBank()
{
    for (const auto& [file, chunk] : loaded)
        if (chunk)
            Mix_FreeChunk(chunk);
}

Mix_Chunk* SoundBank::sound(const std::string& file, const std::string& namedBy)
{
    const auto found = loaded.find(file);
    if (found != loaded.end())
        return found->second;
    const std::string path = settings.sounds_path + file;
    std::string failure;
    Mix_Chunk* chunk = loadSoundFile(path, &failure);
    if (!chunk)
        debug(3, "Sound file " + shownText(path) + " of " + namedBy + ": " + failure + "; it stays silent.\n");
    // A failure is stored as null too, so the file is neither tried nor reported again.
    loaded.emplace(file, chunk);
    return chunk;
}
