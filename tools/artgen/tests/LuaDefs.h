#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The fields of a unit definition that the game reads.
struct UnitConfig {
    std::string name;
    double meeting = 0;
    std::string image;
    int width = 0;
    int height = 0;
    int imagecols = 0;
    int imagerows = 0;
    int imgx = 0;
    int imgy = 0;
    std::map<std::string, std::vector<int>> animation;
    std::vector<int> bloodcolor;
    double hp = 0;
    double damage = 0;
    double speed = 0;
    double nutritive = 0;
};

// Config type -> config name -> config.
using UnitConfigs = std::map<std::string, std::map<std::string, UnitConfig>>;

// Runs a definitions file as the config library does, in an empty
// environment, and reads its configs; none, with the Lua message in error,
// when it does not run.
std::optional<UnitConfigs> runDefs(const std::string& text, std::string& error);

// Loads more on top of configs: a config replaces the one of the same type
// and name as a whole.
void loadOver(UnitConfigs& configs, const UnitConfigs& more);
