#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The named float parameters of one unit. A unit has a dozen or so, read
// many times per step: a scan of one short contiguous table is cheaper than
// a walk down a tree of nodes spread over the heap. Values sit in blocks that
// never move, so a reference handed out stays valid while names are added;
// the first block is part of the table, so the unit holds it.
class ParamTable {
public:
    // The value, created as 0 when absent.
    float& get(std::string_view name);
    // The value, or none when absent.
    float* find(std::string_view name);

private:
    static constexpr std::size_t blockSize = 16;

    float& slot(std::size_t index);

    std::vector<std::string> names; // in the order they were added
    float firstBlock[blockSize] = {};
    std::vector<std::unique_ptr<float[]>> moreBlocks;
};
