#include "Stride.h"

#include <algorithm>
#include <cmath>

namespace {

const float pi = 3.14159265f;

float phaseOf(float phase, int pair)
{
    return phase + (pair == 0 ? 0 : pi);
}

} // namespace

float Stride::swing(int pair) const
{
    return std::cos(phaseOf(phase, pair));
}

float Stride::lift(int pair) const
{
    // A foot is off the ground while it swings forward.
    return std::max(0.0f, -std::sin(phaseOf(phase, pair)));
}

float Stride::bob() const
{
    return std::fabs(std::sin(phase));
}
