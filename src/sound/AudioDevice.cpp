#include "sound/AudioDevice.h"

#include "config/Settings.h"
#include "core/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int ambienceChannels = 2;
constexpr int channelCount = AudioDevice::effectChannels + ambienceChannels;

// Written by the mixer's thread when a channel ends, so that finding a free
// channel takes no lock: a flood of effects costs the frame a few reads.
std::atomic<bool> busy[channelCount];
std::atomic<bool> silenced{false};

void channelDone(int channel)
{
    if (channel >= 0 && channel < channelCount)
        busy[channel] = false;
}

// After the mix, on the mixer's thread.
void silenceWhileMuted(void*, Uint8* stream, int length)
{
    if (silenced)
        std::memset(stream, 0, static_cast<size_t>(length));
}

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 sideGain(float gain)
{
    return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255.0f));
}

} // namespace

AudioDevice& audioDevice()
{
    static AudioDevice device;
    return device;
}

bool AudioDevice::open()
{
    if (opened)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return false;
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, bufferFrames) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    for (std::atomic<bool>& channel : busy)
        channel = false;
    Mix_ChannelFinished(channelDone);
    Mix_SetPostMix(silenceWhileMuted, nullptr);
    opened = true;
    return true;
}

void AudioDevice::start()
{
    if (!settings.sound_on)
        return;
#ifdef __EMSCRIPTEN__
    // The browser's mixer cannot fade a channel, mix after the channels or
    // tell its format, which the ambience, muting and this message need.
    debug(1, "Sound: the browser's mixer cannot fade or mute; the game runs silent.\n");
    return;
#endif
    if (!open()) {
        debug(1, std::string("Sound: no audio device (") + SDL_GetError() + "); the game runs silent.\n");
        return;
    }
    char driver[32] = "";
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    debugf(1, "Sound: driver %s, %d Hz, %d-bit, %d channels.\n",
           SDL_AudioDriverName(driver, sizeof driver) ? driver : "unknown", rate, format & 0xFF, channels);
}

void AudioDevice::close()
{
    if (!opened)
        return;
    stopAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened = false;
}

void AudioDevice::playEffect(Mix_Chunk* chunk, float volume, float left, float right)
{
    if (!opened || !chunk || silenced)
        return;
    for (int tried = 0; tried < effectChannels; ++tried) {
        const int channel = (nextEffect + tried) % effectChannels;
        if (busy[channel])
            continue;
        nextEffect = (channel + 1) % effectChannels;
        // Set while the channel is silent, so no buffer plays at the volume
        // of the effect before.
        Mix_Volume(channel, mixerVolume(volume));
        Mix_SetPanning(channel, sideGain(left), sideGain(right));
        busy[channel] = true;
        if (Mix_PlayChannel(channel, chunk, 0) < 0)
            busy[channel] = false;
        return;
    }
}

void AudioDevice::crossFadeAmbience(Mix_Chunk* loop, float volume, int fadeMs)
{
    if (!opened || loop == ambienceLoop)
        return;
    // The mixer does not fade out a loop whose fade-in has not yet raised
    // its volume; such a loop has not been heard, and stops at once.
    if (ambienceLoop && Mix_Volume(ambienceChannel, -1) > 0)
        Mix_FadeOutChannel(ambienceChannel, fadeMs);
    else if (ambienceLoop)
        Mix_HaltChannel(ambienceChannel);
    ambienceLoop = loop;
    if (!loop)
        return;
    ambienceChannel = ambienceChannel == effectChannels ? effectChannels + 1 : effectChannels;
    // It may still be fading out the loop before last.
    Mix_HaltChannel(ambienceChannel);
    Mix_Volume(ambienceChannel, mixerVolume(volume));
    Mix_FadeInChannel(ambienceChannel, loop, -1, fadeMs);
}

void AudioDevice::stopAll()
{
    ambienceLoop = nullptr;
    if (opened)
        Mix_HaltChannel(-1);
}

int AudioDevice::effectsPlaying() const
{
    return static_cast<int>(std::count(busy, busy + effectChannels, true));
}

void AudioDevice::toggleMute()
{
    silenced = !silenced;
    if (opened)
        debug(2, silenced ? "Sound muted.\n" : "Sound unmuted.\n");
}

bool AudioDevice::isMuted() const
{
    return silenced;
}
