/*
 * Keeps the game on the stack, so its destructor runs once play() returns.
 */
#include "core/Blobbit.h"

int main(int, char**)
{
    Blobbit game;
    return game.play();
}
