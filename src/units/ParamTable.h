#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parameters the units' own code reads and writes every step.
enum class Param : std::uint8_t { hp, hpmax, fed, exp, expmax, damage, level, speed, days, kills, nutritive };

// The well-known parameter of this name, or none.
std::optional<Param> wellKnownParam(std::string_view name);

// The named float parameters of one unit. The well-known ones have fixed
// slots in the table itself, so the step reaches them with no name compared
// and no memory outside the unit touched; a parameter still exists only once
// it has been read or set. Other names, which only scripts and widgets use,
// each get a value of their own on the heap. No value ever moves, so a
// reference handed out stays valid while the unit lives.
class ParamTable {
public:
    // The value, created as 0 when absent.
    float& get(Param name)
    {
        present |= bit(name);
        return known[static_cast<std::size_t>(name)];
    }
    // The value, or none when absent.
    float* find(Param name) { return present & bit(name) ? &known[static_cast<std::size_t>(name)] : nullptr; }
    float& get(std::string_view name);
    float* find(std::string_view name);

private:
    static constexpr std::size_t knownCount = static_cast<std::size_t>(Param::nutritive) + 1;

    struct Named {
        std::string name;
        float value = 0.0f;
    };

    static_assert(knownCount <= 16, "a bit of present per well-known parameter");

    static std::uint16_t bit(Param name) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(name)); }
    float* findOther(std::string_view name);

    // Zero until created, and written only through references get hands out.
    float known[knownCount] = {};
    std::uint16_t present = 0; // a bit per well-known parameter created
    std::vector<std::unique_ptr<Named>> others; // in the order they were added
};
