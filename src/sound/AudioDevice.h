#pragma once

struct Mix_Chunk;

// The process's sound output: the mixer, opened once at start-up after the
// video and closed at the end. Effects play on a fixed set of channels and
// the ambience on two more, which cross-fade. A device that is not open
// takes every call and plays nothing, so a game without sound runs as one
// with it.
class AudioDevice {
public:
    // At most this many effects sound at once.
    static constexpr int effectChannels = 16;
    static constexpr int frequency = 44100;
    // About 12 ms at 44.1 kHz: an effect sounds within a buffer or two.
    static constexpr int bufferFrames = 512;

    // Opens the mixer in the game's format without a word on the console;
    // false, with SDL's reason in SDL_GetError, when no device opens.
    bool open();
    // At start-up: opens the mixer when the settings switch sound on, and
    // says which driver it got or, once, that the game runs silent.
    void start();
    void close();
    bool isOpen() const { return opened; }

    // Plays the chunk once on a free effect channel at the volume (0 to 1),
    // with the gains of the left and the right side (0 to 1). Nothing when
    // every effect channel plays, while muted, or while closed.
    void playEffect(Mix_Chunk* chunk, float volume, float left, float right);
    // Fades the loop in over fadeMs while the loop playing fades out; none
    // fades to silence, and the loop that plays already goes on.
    void crossFadeAmbience(Mix_Chunk* loop, float volume, int fadeMs);
    // Stops every channel, as the chunks they play are about to be freed.
    void stopAll();
    int effectsPlaying() const;

    // While muted the output is silent; what plays goes on unheard.
    void toggleMute();
    bool isMuted() const;

private:
    bool opened = false;
    // Where the search for a free effect channel begins.
    int nextEffect = 0;
    // The channel of the loop playing, or of the last one.
    int ambienceChannel = effectChannels;
    Mix_Chunk* ambienceLoop = nullptr;
    bool silenced = false;
};

// The one sound output of the process.
AudioDevice& audioDevice();
