/*
 * Lays out the whole file in memory, a 44-byte header followed by the samples, and writes it to
 * disk in one piece. Building the bytes separately lets them be compared without writing a file.
 */
#include "WavFile.h"

#include "core/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Little-endian, as WAV files hold every number.
void put(std::string* out, uint32_t value, int bytes)
{
    // Lowest byte first: 44100, or 0xAC44, in four bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string wavBytes(const Wave& wave)
{
    const uint32_t dataSize = static_cast<uint32_t>(wave.samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(wave.rate);
    std::string out = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // head, then the samples.
    put(&out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(&out, 16, 4); // the format chunk's size
    put(&out, 1, 2);  // PCM
    put(&out, 1, 2);  // mono
    put(&out, rate, 4);
    put(&out, rate * 2, 4); // bytes per second
    put(&out, 2, 2);        // bytes per frame
    put(&out, 16, 2);       // bits per sample
    out += "data";
    put(&out, dataSize, 4);
    for (float sample : wave.samples) {
        // Clamped first, so a loud sample clips instead of wrapping round to the opposite sign.
        const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        put(&out, static_cast<uint32_t>(static_cast<int16_t>(level)) & 0xFFFF, 2);
    }
    return out;
}

bool writeWav(const Wave& wave, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    const std::string bytes = wavBytes(wave);
    // Flushing brings out errors still held in the buffer; a failed open also ends up in the
    // message below, as the write then fails.
    if (file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush())
        return true;
    debug(1, "Cannot write " + path + "\n");
    return false;
}
