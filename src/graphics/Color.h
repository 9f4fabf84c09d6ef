#pragma once

// A tint given to glColor4ub when a quad is drawn; opaque white by default,
// which leaves a texture's own colours unchanged.
struct Color {
    int red = 255;
    int green = 255;
    int blue = 255;
    int alpha = 255;
};
