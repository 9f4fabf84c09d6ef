// The ground the map makes beyond its region: a function of the seed and the
// grid position, with tile shares that follow the configured weights, under
// the hand-made region's precedence, and units asked for once per position.

#include "ConfigTestSupport.h"

#include "world/Camera.h"
#include "world/Map.h"
#include "world/Terrain.h"
#include "world/TileTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// The region's two records sit at opposite corners, (-2, -1) and (3, 2), so they span a rectangle
// of 6 by 4 cells of which the other 22 have no record. Tile 3 is the only one with passability 0,
// and tile 4 the only one the terrain configs pair with a back tile.
const char* const tileConfigs = R"(
tiles = {
  ["1"] = { name = "1", passability = 1 },
  ["2"] = { name = "2", passability = 1 },
  ["3"] = { name = "3", passability = 0 },
  ["4"] = { name = "4", passability = 1, backing = true },
  ["5"] = { name = "5", passability = 0.5 },
  ["6"] = { name = "6", passability = 1 },
}
mapregion = { test = { tiles = { { type = 2, x = -2, y = -1 }, { type = 6, x = 3, y = 2 } } } }
)";

// Shares of the land: wet 1/8, open 2/8, high 5/8.
const char* const terrainConfigs = R"(
terrain = { world = { seed = 7, cluster = 4, detail = 2, biomes = { "wet", "open", "high" } } }
biome = {
  wet = { weight = 1, tiles = { { type = 3 } } },
  open = { weight = 2, creatures = 0.02, plants = 0.05, tiles = { { type = 1, weight = 1 }, { type = 2, weight = 3 } } },
  high = { weight = 5, plants = 0.1,
           tiles = { { type = 4, weight = 1, backtype = 5 }, { type = 5, weight = 1 }, { type = 6, weight = 2 } } },
}
)";

using Cells = std::map<std::pair<int, int>, GeneratedCell>;

// Every test starts with the good configs loaded and a tile table filled by hand. A test that
// needs other data calls loadConfigs() first and then loads a new Terrain, since a Terrain reads
// the config in load().
class TerrainTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        settings.map_tile_size = 64;
        settings.windows_width = 800;
        settings.windows_height = 600;
        settings.map_default_tile = 1;
        // Ids are pushed in order from 0, so a tile's index in the table equals its id. Ids end at
        // 6, which is what makes tile 9 unknown in the bad-data cases.
        for (int id = 0; id <= 6; ++id) {
            TileType tile;
            tile.id = id;
            tile.width = tile.height = 64;
            tile.image = &atlas;
            tiles.tiles.push_back(tile);
        }
        // Filled directly instead of through a load, the table needs its count and loaded flag set
        // here; count must match the seven tiles pushed above.
        tiles.count = 7;
        tiles.loaded = true;
        loadConfigs(terrainConfigs);
    }

    // A fresh config state with the tiles, the region and these configs.
    void loadConfigs(const std::string& text)
    {
        // The old state has to go before the files are loaded, or definitions from an earlier call
        // could survive. The last test relies on this when it loads an empty text and expects no
        // terrain.
        LuaScript::destroyInstance();
        folder.write("defs/tiles.lua", tileConfigs);
        folder.write("defs/terrain.lua", text);
        // Any message while loading fails the test, so a typing error in a config text shows up
        // here and not as odd terrain later.
        EXPECT_EQ(printed([] {
                      config()->loadConfig("defs/tiles.lua");
                      config()->loadConfig("defs/terrain.lua");
                  }),
                  "");
    }

    Terrain loaded()
    {
        Terrain terrain;
        EXPECT_TRUE(terrain.load("world", tiles));
        return terrain;
    }

    // Every tile holds this member's address, so it has to live as long as the table.
    Image atlas;
    TileTable tiles;
};

// Only these three fields are compared; a field added to GeneratedCell goes unchecked by the tests
// below until it is added here.
bool operator==(const GeneratedCell& a, const GeneratedCell& b)
{
    return a.ground == b.ground && a.back == b.back && a.unitType == b.unitType;
}

// Asking two separate terrains in opposite orders would expose a result that depends on earlier
// calls, such as a random sequence advanced by each cell.
TEST_F(TerrainTest, ACellDependsOnTheSeedAndItsPositionAlone)
{
    // Near the origin and far out, row by row from a fresh terrain...
    std::vector<std::pair<int, int>> positions;
    // The second block covers x from 999970 to 1000029 and y from -1000030 to -999971; both blocks
    // together give 7200 positions.
    for (const int offset : {0, 1000000})
        for (int gx = -30; gx < 30; ++gx)
            for (int gy = -30; gy < 30; ++gy)
                positions.push_back({gx + offset, gy - offset});
    Cells first;
    {
        const Terrain terrain = loaded();
        for (const auto& [gx, gy] : positions)
            first[{gx, gy}] = terrain.at(gx, gy);
    }
    // ...and from another one, last first, each asked twice.
    const Terrain terrain = loaded();
    std::set<int> grounds;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const GeneratedCell cell = terrain.at(position->first, position->second);
        EXPECT_TRUE(cell == first[*position]) << position->first << "," << position->second;
        EXPECT_TRUE(terrain.at(position->first, position->second) == cell);
        grounds.insert(cell.ground);
    }
    // Without this, a generator that returned one tile everywhere would pass the comparisons
    // above.
    EXPECT_EQ(grounds, (std::set<int>{1, 2, 3, 4, 5, 6}));

    // Another seed gives other ground.
    std::string reseeded = terrainConfigs;
    reseeded.replace(reseeded.find("seed = 7"), 8, "seed = 8");
    loadConfigs(reseeded);
    const Terrain other = loaded();
    size_t differing = 0;
    for (const auto& [gx, gy] : positions)
        differing += !(other.at(gx, gy) == first[{gx, gy}]);
    // Not every cell can differ: with these tile shares, two unrelated grounds agree in about one
    // cell of five by chance.
    EXPECT_GT(differing, positions.size() / 2);
}

// A tile's share is its biome's share times its weight within the biome: tile 2 gets 2/8 * 3/4 =
// 0.1875.
TEST_F(TerrainTest, TileSharesAndUnitChancesFollowTheWeights)
{
    const Terrain terrain = loaded();
    const int side = 600;
    std::map<int, double> shares;
    std::map<int, double> units;
    for (int gx = 0; gx < side; ++gx)
        for (int gy = 0; gy < side; ++gy) {
            const GeneratedCell cell = terrain.at(gx - 5000, gy + 300);
            // Each of the 360000 cells adds its fraction, so the sums are shares that compare
            // directly with the expected ones.
            shares[cell.ground] += 1.0 / (side * side);
            units[cell.unitType] += 1.0 / (side * side);
            if (cell.ground == 4)
                EXPECT_EQ(cell.back, 5);
            else
                EXPECT_EQ(cell.back, 0);
        }
    const std::map<int, double> expected = {{3, 1 / 8.0},          {1, 2 / 8.0 * 1 / 4.0}, {2, 2 / 8.0 * 3 / 4.0},
                                            {4, 5 / 8.0 * 1 / 4.0}, {5, 5 / 8.0 * 1 / 4.0}, {6, 5 / 8.0 * 2 / 4.0}};
    for (const auto& [tile, share] : expected)
        EXPECT_NEAR(shares[tile], share, 0.015) << "tile " << tile;
    // Creatures come as unit type 2 and plants as type 3. Creatures live in one biome, 0.25 * 0.02
    // = 0.005; plants in two, 0.0125 + 0.0625 = 0.075.
    EXPECT_NEAR(units[2], 2 / 8.0 * 0.02, 0.001);
    EXPECT_NEAR(units[3], 2 / 8.0 * 0.05 + 5 / 8.0 * 0.1, 0.006);
}

// A second Terrain loaded from the same configs serves as the reference, which works because cells
// depend on seed and position alone.
TEST_F(TerrainTest, TheMapKeepsItsRegionAndAsksForEachUnitOnce)
{
    Camera view;
    Map map(tiles, view);
    EXPECT_TRUE(map.load());
    const Terrain terrain = loaded();
    // The region's records span grid x -2 to 3 and y -1 to 2: the rectangle
    // keeps its records and the default tile, beyond it the terrain rules.
    const auto handMade = [](int gx, int gy) { return gx >= -2 && gx <= 3 && gy >= -1 && gy <= 2; };
    std::map<std::pair<int, int>, int> grounds;
    for (int gx = -8; gx <= 8; ++gx)
        for (int gy = -8; gy <= 8; ++gy) {
            const MapCell* cell = map.addCell(gx, gy);
            const GeneratedCell made = terrain.at(gx, gy);
            const int region = gx == -2 && gy == -1 ? 2 : gx == 3 && gy == 2 ? 6 : settings.map_default_tile;
            EXPECT_EQ(cell->groundId, handMade(gx, gy) ? region : made.ground) << gx << "," << gy;
            EXPECT_EQ(cell->backId, handMade(gx, gy) ? 0 : made.back) << gx << "," << gy;
            grounds[{gx, gy}] = cell->groundId;
        }
    // Every generated cell made so far that asks for a unit and can be
    // walked on has asked, at its anchor.
    std::set<std::pair<float, float>> expected;
    // This walks the map's own cells, not the square above, because the map may hold others that
    // also asked for units.
    for (const auto& cell : map.cells())
        if (!handMade(cell->gx, cell->gy) && terrain.at(cell->gx, cell->gy).unitType != 0 && cell->passability > 0)
            expected.insert({static_cast<float>(cell->x), static_cast<float>(cell->y)});
    std::set<std::pair<float, float>> asked;
    for (const UnitPlacement& placement : map.takePlacements()) {
        const MapCell* cell = map.cellAt(placement.x, placement.y);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(placement.typeCode, terrain.at(cell->gx, cell->gy).unitType);
        asked.insert({placement.x, placement.y});
    }
    // Guards against two empty sets comparing equal.
    EXPECT_GT(asked.size(), 10u);
    EXPECT_EQ(asked, expected);

    // Culled and made again, the cells are the same and ask for nothing more.
    const size_t made = map.cells().size();
    // The map culls against this camera, so moving it far away leaves no cell in view.
    view.moveBy(-100000, 0);
    map.cull();
    ASSERT_TRUE(map.cells().empty());
    for (const auto& [position, ground] : grounds)
        EXPECT_EQ(map.addCell(position.first, position.second)->groundId, ground);
    map.addBlock(3, 16, 21, 14);
    EXPECT_EQ(map.cells().size(), made);
    // The cells that asked before were made anew, so the map has to remember positions across a
    // cull; it also shows that the earlier call emptied the list.
    EXPECT_TRUE(map.takePlacements().empty());
}

struct BadTerrain {
    const char* name;
    // Texts of the test configs, each with its replacement.
    std::vector<std::pair<std::string, std::string>> edits;
    const char* printed; // after the line that the terrain is loading
    bool generates;
};

// Each case damages the good configs in one way and compares the whole output, so a missing
// message and an extra one both fail.
TEST_F(TerrainTest, DataTheGeneratorCannotUseIsLeftOutWithAMessage)
{
    const BadTerrain cases[] = {
        {"a biome without config", {{"\"wet\", \"open\"", "\"wet\", \"swamp\", \"open\""}},
         "3: Terrain world: biome swamp has no config of type biome; it is left out.\n", true},
        {"a tile no tile type has", {{"{ type = 2, weight = 3 }", "{ type = 9, weight = 3 }"}},
         "3: Biome open: record 2 names tile 9, which no tile type has; it is left out.\n", true},
        {"a back tile no tile type has", {{"backtype = 5", "backtype = 9"}},
         "3: Biome high: record 1 names tile 9, which no tile type has; it is left out.\n", true},
        {"a biome without tiles", {{"{ { type = 3 } }", "{ { type = 3, weight = 0 } }"}},
         "3: Biome wet has no tile with a weight above 0; it is left out.\n", true},
        {"a patch below one cell", {{"cluster = 4", "cluster = 0.5"}},
         "3: Terrain world: cluster 0.5 is below 1; 1 is used.\n", true},
        {"no biome left", {{"\"wet\", \"open\", \"high\"", "\"wet\""}, {"{ { type = 3 } }", "{ }"}},
         "3: Biome wet has no tile with a weight above 0; it is left out.\n"
         "3: Terrain world has no biome to use; the map beyond the region shows map_default_tile.\n",
         false},
    };
    for (const BadTerrain& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Edits start from the good text each time and apply in order; the last case first cuts
        // the biome list to wet, then empties wet's tiles.
        std::string text = terrainConfigs;
        for (const auto& [from, to] : bad.edits) {
            const size_t at = text.find(from);
            // If the base configs change and an edit no longer matches, the case stops here
            // instead of testing undamaged data.
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        loadConfigs(text);
        Terrain terrain;
        bool generates = false;
        // The load runs inside the capture, so generates holds its result only after this
        // statement.
        EXPECT_EQ(printed([&] { generates = terrain.load("world", tiles); }),
                  std::string("5: Loading terrain world.\n") + bad.printed);
        EXPECT_EQ(generates, bad.generates);
        EXPECT_EQ(terrain.active(), bad.generates);
    }

    // Data without a terrain: nothing is generated, and nothing said.
    loadConfigs("");
    // Unlike a terrain whose biomes all drop out, an absent one doesn't even print the loading
    // line.
    Terrain terrain;
    EXPECT_EQ(printed([&] { EXPECT_FALSE(terrain.load("world", tiles)); }), "");
}

} // namespace
