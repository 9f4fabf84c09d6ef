#pragma once

#include <cstddef>
#include <string>

struct Mix_Chunk;

constexpr std::size_t largestSoundFile = std::size_t(64) << 20;

// Decodes a sound file (WAV, Ogg Vorbis, ...) into the open mixer's format.
// None, with the reason, when the name holds a NUL byte, the file is not a
// regular file of at most 64 MiB, or it cannot be decoded. The game reads
// the bytes itself, so that a FIFO cannot hold it up.
Mix_Chunk* loadSoundFile(const std::string& path, std::string* failure);
