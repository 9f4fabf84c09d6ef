#pragma once

#include "core/CEngine.h"

// The game: starts its subsystems after the engine's start-up and draws the
// world every frame.
class Blobbit : public CEngine {
public:
    // Starts up, runs the main loop and returns the program's exit code.
    int play();

protected:
    void additionalInit() override;
    void render() override;
    void onExit() override;
};
