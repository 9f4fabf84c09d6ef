#include "units/ParamTable.h"

#include <algorithm>

float& ParamTable::slot(std::size_t index)
{
    return index < blockSize ? firstBlock[index] : moreBlocks[index / blockSize - 1][index % blockSize];
}

float* ParamTable::find(std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? nullptr : &slot(static_cast<std::size_t>(found - names.begin()));
}

float& ParamTable::get(std::string_view name)
{
    if (float* value = find(name))
        return *value;
    const std::size_t index = names.size();
    if (index >= blockSize && index % blockSize == 0)
        moreBlocks.push_back(std::make_unique<float[]>(blockSize));
    names.emplace_back(name);
    float& value = slot(index);
    value = 0.0f;
    return value;
}
