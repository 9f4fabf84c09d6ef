#pragma once

// A colour with straight (not premultiplied) alpha, every channel 0 to 1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// An opaque colour from 0-255 channels.
Rgba rgb(int r, int g, int b);
Rgba withAlpha(Rgba colour, float alpha);
Rgba mix(Rgba from, Rgba to, float t);
// Brightness scaled by factor (clamped to white), alpha kept.
Rgba scaled(Rgba colour, float factor);
