#pragma once

struct Mix_Chunk;

// What the desktop's mixer and the browser's do differently. The desktop
// fades a channel and mutes after the mix; in a browser the fades are ramps
// of the channel's Web Audio gain and muting suspends the page's audio.

// The opened output as the console line tells it.
struct MixerFormat {
    const char* driver;
    int rate;
    int bits;
    int channels;
};

// Once the mixer is open, so that muteOutput can act.
void prepareMute();
// While muted the output is silent; what plays goes on unheard.
void muteOutput(bool muted);
MixerFormat mixerFormat();
// Plays the chunk once on the channel with the gains of the sides (0 to
// 255); false when it does not start.
bool playPlaced(int channel, Mix_Chunk* chunk, unsigned char left, unsigned char right);
// Loops the chunk on the channel, rising from silence to the channel's
// volume over fadeMs.
void fadeInLoop(int channel, Mix_Chunk* loop, int fadeMs);
// Lowers the channel to silence over fadeMs, then halts it.
void fadeOutChannel(int channel, int fadeMs);
