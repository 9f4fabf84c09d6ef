/*
 * Generates ground, back tiles and unit types for grid positions. load reads the biomes of one
 * terrain and drops what cannot be used, so at meets only positive weights and non-empty tile
 * lists. at picks a biome by one noise, a tile in it by another and a unit by a hash, drawing on
 * the loaded state and the position alone. Each stored total is the sum of its list's weights,
 * which chosen relies on.
 */
#include "world/Terrain.h"

#include "core/Debug.h"
#include "config/LuaScript.h"
#include "world/TileRecord.h"
#include "world/TileTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Seeds of the noises and the hash, drawn apart from one terrain seed.
enum Stream : std::uint64_t { biomeStream = 1, tileStream = 2, unitStream = 3 };

std::uint64_t streamSeed(std::uint64_t seed, Stream stream)
{
    // Unsigned overflow wraps by definition, and the stream number keeps the three results apart:
    // seed 0 gives 1, 2 and 3.
    return seed * 0x100000001b3ULL + stream;
}

// A tile type the table holds, the empty one (id 0) not counted.
bool tileExists(const TileTable& tiles, int id)
{
    // The binary search needs the table sorted by id.
    const auto found = std::lower_bound(tiles.tiles.begin(), tiles.tiles.end(), id,
                                        [](const TileType& tile, int wanted) { return tile.id < wanted; });
    return id > 0 && found != tiles.tiles.end() && found->id == id;
}

// A weight as the generator takes it: a positive finite number, or 0 (never
// chosen); a value that is missing or no number counts as 1.
double weightOf(bool given, double value)
{
    if (!given)
        return 1;
    // NaN fails the comparison; an infinite weight would make the total infinite and the shares
    // meaningless.
    return value > 0 && std::isfinite(value) ? value : 0;
}

double chanceOf(double value)
{
    // NaN and negative values give 0, and 1.5 gives 1.
    return value > 0 ? std::min(value, 1.0) : 0;
}

// A patch size: at least one cell.
double patchSize(const std::string& terrainName, const char* field)
{
    double size = 0;
    if (!LuaScript::instance()->get(field, terrainName, "terrain", &size))
        return 1;
    // at divides by this size, so 0 must not get through; NaN fails the comparison as well.
    if (size >= 1 && std::isfinite(size))
        return size;
    debugf(3, "Terrain %s: %s %g is below 1; 1 is used.\n", terrainName.c_str(), field, size);
    return 1;
}

// The entry of the list whose weights, summed in order, pass share of total.
template <typename Weighted>
const Weighted& chosen(const std::vector<Weighted>& list, double total, double share)
{
    // With weights 1 and 3 and a share of 0.5, passed starts at 2, drops to 1 after the first
    // entry and picks the second.
    double passed = share * total;
    for (const Weighted& entry : list) {
        if (passed < entry.weight)
            return entry;
        passed -= entry.weight;
    }
    // Reached when share is 1 or rounding leaves a remainder; the list must not be empty.
    return list.back();
}

} // namespace

bool Terrain::load(const std::string& name, const TileTable& tiles)
{
    *this = Terrain();
    LuaScript* config = LuaScript::instance();
    std::vector<std::string> biomeNames;
    if (!config->get("biomes", name, "terrain", &biomeNames))
        return false;
    debug(5, "Loading terrain " + name + ".\n");
    int seedValue = 0;
    config->get("seed", name, "terrain", &seedValue);
    // Going through 32 bits prevents sign extension: -1 becomes 4294967295.
    seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seedValue));
    cluster = patchSize(name, "cluster");
    detail = patchSize(name, "detail");
    std::vector<std::string> defined;
    config->getSubconfigsList("biome", &defined);
    for (const std::string& biomeName : biomeNames) {
        if (std::find(defined.begin(), defined.end(), biomeName) == defined.end()) {
            debug(3, "Terrain " + name + ": biome " + biomeName + " has no config of type biome; it is left out.\n");
            continue;
        }
        std::optional<Biome> biome = loadBiome(biomeName, tiles);
        // A biome of weight 0 could not be chosen, and leaving it out lets the check below catch a
        // terrain with nothing to use.
        if (biome && biome->weight > 0) {
            biomeTotal += biome->weight;
            biomes.push_back(std::move(*biome));
        }
    }
    if (biomes.empty()) {
        debug(3, "Terrain " + name + " has no biome to use; the map beyond the region shows map_default_tile.\n");
        return false;
    }
    // The noises are made only when there is a biome, which is why at checks the list before using
    // them.
    biomeNoise.emplace(streamSeed(seed, biomeStream));
    tileNoise.emplace(streamSeed(seed, tileStream));
    return true;
}

std::optional<Terrain::Biome> Terrain::loadBiome(const std::string& name, const TileTable& tiles)
{
    LuaScript* config = LuaScript::instance();
    std::vector<NumberRecord> records;
    config->get("tiles", name, "biome", &records);
    const SchemaType& recordSchema = biomeRecordSchema();
    Biome biome;
    double value = 0;
    const bool weighed = config->get("weight", name, "biome", &value);
    biome.weight = weightOf(weighed, value);
    config->get("creatures", name, "biome", &value);
    biome.creatures = chanceOf(value);
    config->get("plants", name, "biome", &value);
    biome.plants = chanceOf(value);
    for (size_t i = 0; i < records.size(); ++i) {
        const NumberRecord& record = records[i];
        if (record.find("type") == record.end())
            continue;
        const int ground = recordValue(recordSchema, record, "type", 0);
        const int back = recordBackTile(recordSchema, record, ground).value_or(0);
        if (!tileExists(tiles, ground) || (back != 0 && !tileExists(tiles, back))) {
            debugf(3, "Biome %s: record %zu names tile %d, which no tile type has; it is left out.\n", name.c_str(),
                   i + 1, tileExists(tiles, ground) ? back : ground);
            continue;
        }
        const auto weight = record.find("weight");
        const double share = weightOf(weight != record.end(), recordValue(recordSchema, record, "weight", 0));
        if (share > 0) {
            biome.tiles.push_back({ground, back, share});
            biome.tileTotal += share;
        }
    }
    // chosen falls back to the last tile, so a biome with an empty list must not reach at.
    if (biome.tiles.empty()) {
        debug(3, "Biome " + name + " has no tile with a weight above 0; it is left out.\n");
        return std::nullopt;
    }
    return biome;
}

GeneratedCell Terrain::at(int gx, int gy) const
{
    if (biomes.empty())
        return {};
    // Dividing stretches the noise into patches: with cluster 20, cells 0 and 20 lie one noise
    // unit apart.
    const Biome& biome = chosen(biomes, biomeTotal, biomeNoise->at(gx / cluster, gy / cluster));
    const Choice& tile = chosen(biome.tiles, biome.tileTotal, tileNoise->at(gx / detail, gy / detail));
    GeneratedCell cell{tile.ground, tile.back, 0};
    // One roll serves both chances: with creatures 0.1 and plants 0.2, a roll below 0.1 gives 2,
    // one from 0.1 to below 0.3 gives 3, and a higher one leaves 0.
    const double roll = cellHash(streamSeed(seed, unitStream), gx, gy);
    if (roll < biome.creatures)
        cell.unitType = 2;
    else if (roll < biome.creatures + biome.plants)
        cell.unitType = 3;
    return cell;
}
