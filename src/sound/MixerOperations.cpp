#include "sound/MixerOperations.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// The browser's mixer plays a channel as a source and a gain of its own,
// made once the chunk is decoded; a loop still decoding starts at its volume
// and stops at once.
EM_JS(void, rampChannel, (int channel, int fadeMs, bool rising), {
    var audio = SDL.channels[channel].audio;
    if (!audio || !audio.webAudioNode) {
        if (!rising)
            _Mix_HaltChannel(channel);
        return;
    }
    var gain = audio.webAudioGainNode.gain;
    var now = SDL.audioContext.currentTime;
    var end = now + fadeMs / 1000;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(rising ? 0 : gain.value, now);
    gain.linearRampToValueAtTime(rising ? SDL.channels[channel].volume : 0, end);
    if (!rising)
        audio.webAudioNode.stop(end);
});

EM_JS(void, suspendAudio, (bool suspended), {
    var context = SDL.audioContext;
    if (context)
        suspended ? context.suspend() : context.resume();
});

EM_JS(int, audioRate, (), { return SDL.audioContext ? SDL.audioContext.sampleRate : 0; });
EM_JS(int, audioChannels, (), { return SDL.audioContext ? SDL.audioContext.destination.channelCount : 0; });

void prepareMute() {}

void muteOutput(bool muted)
{
    suspendAudio(muted);
}

MixerFormat mixerFormat()
{
    // Web Audio mixes in 32-bit floats.
    return {"webaudio", audioRate(), 32, audioChannels()};
}

bool playPlaced(int channel, Mix_Chunk* chunk, unsigned char left, unsigned char right)
{
    // The browser places the source playing, not the channel.
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        return false;
    Mix_SetPanning(channel, left, right);
    return true;
}

void fadeInLoop(int channel, Mix_Chunk* loop, int fadeMs)
{
    if (Mix_PlayChannel(channel, loop, -1) >= 0)
        rampChannel(channel, fadeMs, true);
}

void fadeOutChannel(int channel, int fadeMs)
{
    rampChannel(channel, fadeMs, false);
}

#else

#include <atomic>
#include <cstring>

namespace {

std::atomic<bool> silenced{false};

// After the mix, on the mixer's thread.
void silenceWhileMuted(void*, Uint8* stream, int length)
{
    if (silenced)
        std::memset(stream, 0, static_cast<size_t>(length));
}

} // namespace

void prepareMute()
{
    Mix_SetPostMix(silenceWhileMuted, nullptr);
}

void muteOutput(bool muted)
{
    silenced = muted;
}

MixerFormat mixerFormat()
{
    static char driver[32] = "";
    MixerFormat format = {SDL_AudioDriverName(driver, sizeof driver) ? driver : "unknown", 0, 0, 0};
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&format.rate, &sampleFormat, &format.channels);
    format.bits = sampleFormat & 0xFF;
    return format;
}

bool playPlaced(int channel, Mix_Chunk* chunk, unsigned char left, unsigned char right)
{
    // Set while the channel is silent, so no buffer plays placed as the
    // effect before.
    Mix_SetPanning(channel, left, right);
    return Mix_PlayChannel(channel, chunk, 0) >= 0;
}

void fadeInLoop(int channel, Mix_Chunk* loop, int fadeMs)
{
    Mix_FadeInChannel(channel, loop, -1, fadeMs);
}

void fadeOutChannel(int channel, int fadeMs)
{
    Mix_FadeOutChannel(channel, fadeMs);
}

#endif
