/*
 * Writes small Lua tile configs, loads them through the config state into a TileTable and checks
 * the records, the lookups and the printed messages. The table must be loaded before find() can
 * give real records, and it loads only once. The tests cover how names become ids, how odd numbers
 * are limited, and what a lookup gives when the id or the whole table is missing.
 */
#include "ConfigTestSupport.h"

#include "world/TileTable.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets a fresh config state in a scratch folder, with one 64-pixel
// image that also serves as the default image.
class TileTableTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        openTestWindow();
        folder.makeFolder("images");
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
        ASSERT_TRUE(surface);
        // The path is relative, so it counts on the scratch folder being the current directory.
        ASSERT_EQ(SDL_SaveBMP(surface, "images/ground.bmp"), 0);
        SDL_FreeSurface(surface);
        // Half the side of the image, so a record that is 32 wide shows that its size comes from
        // this setting and not from the picture.
        settings.map_tile_size = 32;
        settings.images_path = "images/";
        settings.default_image_name = "ground.bmp";
    }

    // Writes the same file each time, so a second call replaces the configs of the first and loads
    // them again.
    void writeTiles(const std::string& configs)
    {
        folder.write("defs/tiles.lua", "tiles = {\n" + configs + "}\n");
        config()->loadConfig("defs/tiles.lua");
    }

    // Loads the table and returns what it printed.
    std::string load(TileTable& table)
    {
        // Keeps the answer of load() in the fixture, as the return value is already taken by the
        // output. Tests read result after this call.
        return printed([&] { result = table.load(); });
    }

    bool result = false;
};

// The configs are written in the order 3, 1, 2 and come out sorted. The count is 4 because an
// empty record with id 0 is added to the three. Offsets may be strings or numbers.
TEST_F(TileTableTest, LoadsConfigsSortedByIdAfterTheEmptyRecord)
{
    writeTiles(R"(["3"] = { name = "3", image = "ground.bmp", offsetx = "16.5", offsety = 8 },
                  ["1"] = { name = "1", image = "ground.bmp" },
                  ["2"] = { name = "2", image = "ground.bmp" },)");
    TileTable table;
    const std::string output = load(table);

    EXPECT_TRUE(result);
    EXPECT_TRUE(table.loaded);
    EXPECT_NE(output.find("5: Tiles found: 4\n"), std::string::npos) << output;
    ASSERT_EQ(table.count, 4);
    ASSERT_EQ(table.tiles.size(), 4u);
    // The id equals the index only because the ids 1 to 3 have no gaps.
    for (int i = 0; i < 4; ++i) {
        const TileType& tile = table.tiles[i];
        EXPECT_EQ(tile.id, i);
        EXPECT_EQ(tile.width, 32.0f);
        EXPECT_EQ(tile.height, 32.0f);
        EXPECT_EQ(tile.z, 0.0f);
        EXPECT_TRUE(tile.image) << "the atlas is set for every record";
        EXPECT_TRUE(tile.texCoords) << "every record takes a square of the atlas";
        EXPECT_EQ(tile.image, table.tiles[0].image);
    }
    EXPECT_STREQ(table.tiles[0].imageName, "");
    EXPECT_EQ(table.tiles[0].x, 0.0f);
    EXPECT_STREQ(table.tiles[3].imageName, "ground.bmp");
    EXPECT_EQ(table.tiles[3].x, 16.5f);
    EXPECT_EQ(table.tiles[3].y, 8.0f);

    // A copy shares the image and the coordinates of the table's record.
    const TileType found = table.find(3);
    EXPECT_EQ(found.id, 3);
    EXPECT_EQ(found.texCoords, table.tiles[3].texCoords);
    EXPECT_EQ(found.image, table.tiles[3].image);
}

// "12abc" gives 12, " 7" gives 7, and both "abc" and a missing name give 0. Those two share id 0
// with the empty record and all three are kept, so an id need not be unique.
TEST_F(TileTableTest, NamesConvertByTheirLeadingDigits)
{
    writeTiles(R"(a = { name = "12abc" }, b = { name = "abc" }, c = { image = "ground.bmp" }, d = { name = " 7" },)");
    TileTable table;
    load(table);
    ASSERT_EQ(table.count, 5);

    std::vector<int> ids;
    for (const TileType& tile : table.tiles)
        ids.push_back(tile.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 0, 7, 12}));
    EXPECT_EQ(table.find(12).id, 12);
    EXPECT_EQ(table.find(7).id, 7);
    EXPECT_EQ(table.find(0).id, 0);
}

// The lowest id sorts before the empty record, which therefore stands at index 1 here and not at
// 0. Infinity is cut to 32767 and -1e300 to -32767, while NaN, which has no nearer bound, becomes
// 0.
TEST_F(TileTableTest, NumbersBeyondTheirRangeTakeTheNearerBound)
{
    writeTiles(R"(a = { name = "99999999999", offsetx = 1/0, offsety = 0/0 },
                  b = { name = "-99999999999", offsetx = -1e300, offsety = "12.5" },)");
    TileTable table;
    load(table);
    ASSERT_EQ(table.count, 3);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would
    // only be applied afterwards.
    EXPECT_EQ(table.tiles[0].id, -2147483647 - 1);
    EXPECT_EQ(table.tiles[0].x, -32767.0f);
    EXPECT_EQ(table.tiles[0].y, 12.5f);
    EXPECT_EQ(table.tiles[2].id, 2147483647);
    EXPECT_EQ(table.tiles[2].x, 32767.0f);
    EXPECT_EQ(table.tiles[2].y, 0.0f) << "NaN";
}

TEST_F(TileTableTest, MissingIdsGiveTheLowestRecordWithAMessage)
{
    writeTiles(R"(["2"] = { name = "2", image = "ground.bmp" }, ["5"] = { name = "5", image = "ground.bmp" },)");
    TileTable table;
    load(table);

    // The table holds 0, 2 and 5, so these ids fall into the gap, above the highest and below the
    // lowest.
    for (int id : {3, 4, 6, -1, 1000}) {
        TileType found;
        EXPECT_EQ(printed([&] { found = table.find(id); }), "3: Tile with id " + std::to_string(id) + " not found.\n");
        EXPECT_EQ(found.id, 0) << id;
        EXPECT_STREQ(found.imageName, "") << id;
    }
    EXPECT_EQ(printed([&] {
                  EXPECT_EQ(table.find(5).id, 5);
                  EXPECT_EQ(table.find(2).id, 2);
              }),
              "");
}

TEST_F(TileTableTest, FindBeforeLoadGivesAnEmptyRecord)
{
    TileTable table;
    TileType found;
    EXPECT_EQ(printed([&] { found = table.find(1); }), "3: Tiles not loaded.\n");
    // An id of -1 tells this record from the table's own empty one, which has id 0.
    EXPECT_EQ(found.id, -1);
    EXPECT_EQ(found.x, 0.0f);
    EXPECT_EQ(found.width, 0.0f);
    EXPECT_EQ(found.image, nullptr);
    EXPECT_EQ(found.texCoords, nullptr);
}

TEST_F(TileTableTest, SecondLoadIsRefusedAndChangesNothing)
{
    writeTiles(R"(["1"] = { name = "1", image = "ground.bmp" },)");
    TileTable table;
    load(table);
    ASSERT_TRUE(result);
    // Comparing this pointer later shows that the record was kept, not rebuilt with equal values.
    const TexCoords* texCoords = table.tiles[1].texCoords;

    writeTiles(R"(["2"] = { name = "2", image = "ground.bmp" },)");
    EXPECT_EQ(load(table), "5: Tiles already loaded.");
    EXPECT_FALSE(result);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.tiles[1].texCoords, texCoords);
}

TEST_F(TileTableTest, UnreadableConfigsLeaveTheTableUnloaded)
{
    // A config library whose answer is not a list of configs.
    lua_State* state = config()->luaState();
    // Replaces the library function in the running state, so that it answers with a number.
    ASSERT_EQ(luaL_dostring(state, "function getSubconfigs() return 5 end"), 0);
    TileTable table;
    const std::string output = load(table);
    EXPECT_FALSE(result);
    EXPECT_FALSE(table.loaded);
    EXPECT_NE(output.find("1: Tiles configs opening error or no tiles found.\n"), std::string::npos) << output;

    // After a failed load a lookup behaves as if load() had not been called.
    EXPECT_EQ(printed([&] { EXPECT_EQ(table.find(0).id, -1); }), "3: Tiles not loaded.\n");
}

// A name of exactly the full length still fits. One character more and the whole name is dropped,
// not cut short, while the load itself succeeds.
TEST_F(TileTableTest, ImageNamesLongerThanTheRecordAreRefused)
{
    const std::string longest(TileType::imageNameLength, 'a');
    const std::string tooLong = longest + "b";
    writeTiles("[\"1\"] = { name = \"1\", image = \"" + longest + "\" },\n" + "[\"2\"] = { name = \"2\", image = \"" +
               tooLong + "\" },\n");
    TileTable table;
    const std::string output = load(table);

    ASSERT_TRUE(result);
    EXPECT_EQ(table.tiles[1].imageName, longest);
    EXPECT_STREQ(table.tiles[2].imageName, "");
    EXPECT_NE(output.find("3: Tile 2: image name \"" + tooLong + "\" is longer than 64 characters and is not used.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Tile 1:"), std::string::npos) << output;
    // The refused tile still has its square, showing the default image.
    EXPECT_TRUE(table.tiles[2].texCoords);
}

} // namespace
