#pragma once

#include "ScratchFolder.h"

#include <array>
#include <string>

// A scratch working folder for one run of the game, removed afterwards.
// The game finds everything it reads under data/ relative to it.
class GameFolder : public ScratchFolder {
public:
    GameFolder() : ScratchFolder("pellamore-e2e", stayOutside) {}

    // The smallest game that starts cleanly: the config library, a general
    // config, a start-up script that prints nothing, and a default image.
    // Settings given as "name = value," lines follow the defaults in the
    // same table, where the later of two equal keys wins.
    void writeMinimalGame(const std::string& settings = "") const;

    // A PNG file of one colour.
    void writeImage(const std::string& relativePath, int width, int height,
                    const std::array<unsigned char, 3>& colour = {200, 200, 200}) const;
    // A map tile image of tileSize pixels: a diamond of one colour in the
    // lower half of the square, where the map draws a cell, clear elsewhere.
    void writeTileImage(const std::string& relativePath, int tileSize,
                        const std::array<unsigned char, 3>& colour) const;
    void link(const std::string& relativePath, const std::string& target) const;
    // Removes a file or an empty folder.
    void remove(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;
};
