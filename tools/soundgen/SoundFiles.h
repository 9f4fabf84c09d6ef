#pragma once

#include "Wave.h"

#include <functional>
#include <string>
#include <vector>

// Everything the generator writes: the files of the sounds folder.
struct SoundFile {
    std::string name;
    std::function<Wave()> make;
    bool loop; // ambience, played round and round
};

const std::vector<SoundFile>& soundFiles();
