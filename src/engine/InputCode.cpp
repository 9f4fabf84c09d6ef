/*
 * Keys take their code from gameKeySymbol(), axes and buttons by counting up from the first code
 * of their range.
 */
#include "engine/InputCode.h"

#include "engine/KeySymbols.h"

namespace {

InputCode axisInput(const SDL_JoyAxisEvent& motion)
{
    InputCode input;
    if (motion.axis > 1)
        return input;
    // Axis 0 gives 324 and 325, axis 1 gives 326 and 327; axis 3 would already reach the button
    // codes at 330.
    const int positive = firstAxisCode + 2 * motion.axis;
    // Values from 1 to 1000 either way match no branch and leave code 0, so a slight lean neither
    // presses nor releases.
    if (motion.value > 1000) {
        input.code = positive;
    } else if (motion.value < -1000) {
        input.code = positive + 1;
    } else if (motion.value == 0) {
        input.code = positive;
        input.pressed = 0;
    }
    return input;
}

} // namespace

InputCode translateEvent(const SDL_Event& event)
{
    InputCode input;
    switch (event.type) {
    case SDL_KEYDOWN:
        input.code = gameKeySymbol(event.key.keysym.sym);
        break;
    case SDL_KEYUP:
        input.code = gameKeySymbol(event.key.keysym.sym);
        input.pressed = 0;
        break;
    case SDL_JOYAXISMOTION:
        input = axisInput(event.jaxis);
        break;
    case SDL_JOYBUTTONDOWN:
        input.code = firstButtonCode + event.jbutton.button;
        break;
    case SDL_JOYBUTTONUP:
        input.code = firstButtonCode + event.jbutton.button;
        input.pressed = 0;
        break;
    default:
        break;
    }
    return input;
}
