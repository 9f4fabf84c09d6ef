#pragma once

#include "world/ValueNoise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TileTable;

// A cell of generated ground: its tiles and the kind of unit it asks for.
struct GeneratedCell {
    int ground = 0;
    int back = 0;     // 0: no back tile
    int unitType = 0; // 2 a creature, 3 a plant, 0 none
};

// Ground made from data: a config of type "terrain" lists biomes (configs of
// type "biome") in order, each with a share of the land and weighted tiles.
// A slow noise picks the biome, so patches of a biome border those next to
// it in the list; a finer one picks the tile within it, and a hash decides
// which cells ask for a creature or a plant. Each cell is a function of the
// seed and its grid position alone, so cells made in any order, or made
// again after they were culled, come out the same.
class Terrain {
public:
    // Reads the terrain config of this name and its biomes, leaving out
    // biomes without a config and tiles the table lacks, with a message.
    // False, and nothing generated, when there is no such config or no biome
    // can be used; the first case prints nothing.
    bool load(const std::string& name, const TileTable& tiles);
    bool active() const { return !biomes.empty(); }

    GeneratedCell at(int gx, int gy) const;

private:
    struct Choice {
        int ground;
        int back;
        double weight;
    };
    struct Biome {
        double weight = 0;
        double creatures = 0; // chance per cell
        double plants = 0;
        std::vector<Choice> tiles;
        double tileTotal = 0;
    };

    std::optional<Biome> loadBiome(const std::string& name, const TileTable& tiles);

    std::vector<Biome> biomes;
    double biomeTotal = 0;
    double cluster = 1; // cells across a patch of one biome
    double detail = 1;  // cells across a patch of one tile within a biome
    std::uint64_t seed = 0;
    std::optional<ValueNoise> biomeNoise;
    std::optional<ValueNoise> tileNoise;
};
