#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

// The sound files one game has loaded, each once, by its name under the
// setting sounds_path. A file that fails gives one message naming it and
// the config that named it first, and stays silent. Every chunk is freed
// when the bank goes; nothing may play them by then.
class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The chunk of the file, or none when it failed; `namedBy` says whose
    // sound it is ("creature wolf").
    Mix_Chunk* sound(const std::string& file, const std::string& namedBy);

private:
    std::map<std::string, Mix_Chunk*> loaded;
};
