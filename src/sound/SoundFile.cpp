/*
 * Reads the whole file within the size limit before SDL_mixer decodes it from memory; a NUL in the
 * name is refused before any read, and a failed decode reports the mixer's error.
 */
#include "sound/SoundFile.h"

#include "core/DataText.h"
#include "core/FileBytes.h"

#include <SDL_mixer.h>

Mix_Chunk* loadSoundFile(const std::string& path, std::string* failure)
{
    if (holdsNul(path)) {
        *failure = "its name holds a NUL byte";
        return nullptr;
    }
    FileBytes file;
    if (!readFileBytes(path, largestSoundFile, &file, failure))
        return nullptr;
    // The chunk keeps a converted copy; the bytes may go.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.get(), static_cast<int>(file.size)), 1);
    if (!chunk)
        *failure = Mix_GetError();
    return chunk;
}
