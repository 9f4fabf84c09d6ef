/*
 * Makes and adjusts colours by value, so a caller's colour is left unchanged.
 */
#include "Colour.h"

#include <algorithm>

Rgba rgb(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Rgba withAlpha(Rgba colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

// Gives from at t = 0 and to at t = 1, alpha included; t is not clamped, so values outside that
// range overshoot.
Rgba mix(Rgba from, Rgba to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba scaled(Rgba colour, float factor)
{
    factor = std::max(0.0f, factor);
    return {std::min(1.0f, colour.r * factor), std::min(1.0f, colour.g * factor), std::min(1.0f, colour.b * factor),
            colour.a};
}
