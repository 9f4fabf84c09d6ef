#include "units/ParamTable.h"

#include <algorithm>

float* ParamTable::find(std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return nullptr;
    const auto index = static_cast<std::size_t>(found - names.begin());
    return &blocks[index / blockSize][index % blockSize];
}

float& ParamTable::get(std::string_view name)
{
    if (float* value = find(name))
        return *value;
    const std::size_t index = names.size();
    if (index % blockSize == 0)
        blocks.push_back(std::make_unique<float[]>(blockSize));
    names.emplace_back(name);
    float& value = blocks[index / blockSize][index % blockSize];
    value = 0.0f;
    return value;
}
