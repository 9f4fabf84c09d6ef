#include "sound/AudioDevice.h"

#include "config/Settings.h"
#include "core/Debug.h"
#include "sound/MixerOperations.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace {

constexpr int ambienceChannels = 2;
constexpr int channelCount = AudioDevice::effectChannels + ambienceChannels;

// Written by the mixer's thread when a channel ends, so that finding a free
// channel takes no lock: a flood of effects costs the frame a few reads.
std::atomic<bool> busy[channelCount];

void channelDone(int channel)
{
    if (channel >= 0 && channel < channelCount)
        busy[channel] = false;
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
    prepareMute();
    opened = true;
    return true;
}

void AudioDevice::start()
{
    if (!settings.sound_on)
        return;
    if (!open()) {
        debug(1, std::string("Sound: no audio device (") + SDL_GetError() + "); the game runs silent.\n");
        return;
    }
    const MixerFormat format = mixerFormat();
    debugf(1, "Sound: driver %s, %d Hz, %d-bit, %d channels.\n", format.driver, format.rate, format.bits,
           format.channels);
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
        busy[channel] = true;
        if (!playPlaced(channel, chunk, sideGain(left), sideGain(right)))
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
        fadeOutChannel(ambienceChannel, fadeMs);
    else if (ambienceLoop)
        Mix_HaltChannel(ambienceChannel);
    ambienceLoop = loop;
    if (!loop)
        return;
    ambienceChannel = ambienceChannel == effectChannels ? effectChannels + 1 : effectChannels;
    // It may still be fading out the loop before last.
    Mix_HaltChannel(ambienceChannel);
    Mix_Volume(ambienceChannel, mixerVolume(volume));
    fadeInLoop(ambienceChannel, loop, fadeMs);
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
    muteOutput(silenced);
    if (opened)
        debug(2, silenced ? "Sound muted.\n" : "Sound unmuted.\n");
}

bool AudioDevice::isMuted() const
{
    return silenced;
}
