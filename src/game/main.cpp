/*
 * Runs one game and hands its exit code to the system.
 */
#include "game/Blobbit.h"

int main(int, char**)
{
    Blobbit game;
    return game.play();
}
