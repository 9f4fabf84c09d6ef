/*
 * Checks how a map turns region records into cells and a draw list. loadRegion() fills the ground
 * and back grids from the Lua config, addCell() and addBlock() make cells from those grids, cull()
 * drops the cells outside the camera's view, and draw() passes the list to the shared Graphics.
 * The draw list holds pointers to quads inside the cells, so the two must change together; a
 * helper compares them after such changes. MapTestPeer reaches state the map does not expose, such
 * as the dirty flag and the last load view.
 */
#include "ConfigTestSupport.h"
#include "MapTestPeer.h"

#include "graphics/Graphics.h"
#include "world/Camera.h"
#include "world/Map.h"
#include "world/TileTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The records cover the odd cases. One without a position lands on (0, 0), and one without a type
// adds nothing. At (6, 6) and (7, 7) two records meet, and the later one sets the ground. Tile 4
// is not a backing tile, so its backtype is ignored. Type 123 has a config but lies beyond the
// tile table.
const char* const worldConfigs = R"(
tiles = {
  ["1"] = { name = "1", passability = 1 },
  ["4"] = { name = "4", passability = 0.5 },
  ["5"] = { name = "5", passability = 0.25 },
  ["7"] = { name = "7", passability = 0, backing = true },
  ["8"] = { name = "8", passability = 1 },
  ["123"] = { name = "123", backing = true },
}
mapregion = { test = { tiles = {
  { type = 5 },
  { x = 3, y = 3 },
  { type = 7, x = 2, y = -1, backtype = 4 },
  { type = 7, x = 4, y = 4 },
  { type = 4, x = 1, y = 1, backtype = 5 },
  { type = 1, x = 6, y = 6 }, { type = 4, x = 6, y = 6 },
  { type = 7, x = 7, y = 7, backtype = 5 }, { type = 1, x = 7, y = 7 },
  { type = 8, x = 5, y = 5 },
  { type = 123, x = -3, y = 2, backtype = 4 },
} } }
)";

// A map over a hand-made tile table (ids 0 to 8, tile 8 without an image),
// a free camera at the world origin, a 64-pixel tile and an 800 by 600 window.
class MapTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        folder.write("defs/world.lua", worldConfigs);
        // The config state comes from the base fixture's set-up, and the settings below must be in
        // place before setUpView(), which derives the view from the tile and window sizes.
        config()->loadConfig("defs/world.lua");
        settings.map_tile_size = 64;
        settings.windows_width = 800;
        settings.windows_height = 600;
        settings.map_default_tile = 1;
        for (int id = 0; id <= 8; ++id) {
            TileType tile;
            tile.id = id;
            tile.width = tile.height = 64;
            tile.image = id == 8 ? nullptr : &atlas;
            tiles.tiles.push_back(tile);
        }
        // The table is filled by hand, so its count and loaded flag have to be set to match; ids
        // from 9 up are beyond it.
        tiles.count = 9;
        tiles.loaded = true;
        map.setUpView();
    }

    std::set<Position> cellPositions() const
    {
        // A set hides order and duplicates; tests that care about those check the number or the
        // sorting of the cells as well.
        std::set<Position> positions;
        for (const auto& cell : map.cells())
            positions.insert({cell->gx, cell->gy});
        return positions;
    }

    // The draw list holds exactly the drawable tiles of the cells, and the
    // cells stay sorted by grid position.
    void expectCellsAndDrawListInStep() const
    {
        // The quads are compared by address, so a pointer to a removed cell, a missing quad or one
        // listed twice makes the check fail.
        std::multiset<const TileQuad*> expected;
        for (const auto& cell : map.cells()) {
            if (cell->ground.image)
                expected.insert(&cell->ground);
            if (cell->backId != 0)
                expected.insert(&cell->back);
        }
        EXPECT_EQ(std::multiset<const TileQuad*>(map.drawList().begin(), map.drawList().end()), expected);
        EXPECT_TRUE(std::is_sorted(map.cells().begin(), map.cells().end(), [](const auto& a, const auto& b) {
            return std::make_pair(a->gx, a->gy) < std::make_pair(b->gx, b->gy);
        }));
    }

    Image atlas;
    TileTable tiles;
    Camera camera;
    // The map sees later changes to tiles and camera, as SetUp() and the cull test rely on. It is
    // declared after them, so it is destroyed first.
    Map map{tiles, camera};
};

TEST_F(MapTest, ProjectsBetweenGridAndWorld)
{
    struct Case {
        int gx, gy, x, y;
    };
    // Each grid position is where screenToGrid takes its anchor back to.
    for (const Case& c : {Case{1, 0, 32, 16}, Case{0, 1, -32, 16}, Case{1, 1, 0, 32}, Case{0, 0, 0, 0},
                          Case{-1, 0, -32, -16}, Case{-1, 1, -64, 0}, Case{-2, -3, 32, -80}}) {
        int x = c.gx, y = c.gy;
        // With a 64-pixel tile, x is (gx - gy) * 32 and y is (gx + gy) * 16: grid (-2, -3) gives
        // (32, -80).
        map.gridToScreen(x, y);
        EXPECT_EQ(Position(x, y), Position(c.x, c.y)) << c.gx << "," << c.gy;
        map.screenToGrid(x, y);
        EXPECT_EQ(Position(x, y), Position(c.gx, c.gy)) << c.x << "," << c.y;
    }
    // Halves truncate toward zero, shifts round toward minus infinity.
    struct Inverse {
        int x, y, gx, gy;
    };
    // The rows fit (x + 2y) / 2 and (2y - x) / 2, each then shifted right by 5. For (-1, -1) these
    // are -3 / 2 = -1, which shifts to -1, and -1 / 2 = 0, which stays 0.
    for (const Inverse& c : {Inverse{-1, -1, -1, 0}, Inverse{-40, -10, -1, 0}, Inverse{31, 0, 0, -1},
                             Inverse{-1, 0, 0, 0}, Inverse{10, 20, 0, 0}}) {
        int x = c.x, y = c.y;
        map.screenToGrid(x, y);
        EXPECT_EQ(Position(x, y), Position(c.gx, c.gy)) << c.x << "," << c.y;
    }
}

TEST_F(MapTest, ViewGeometryFollowsTileAndWindowSize)
{
    const MapView& view = map.view();
    // The shift stands for half a tile: 2^5 = 32. The window then counts 800 / 32 = 25 across and
    // 600 / 32 = 18 down, the remainder dropped.
    EXPECT_EQ(view.shift, 5);
    EXPECT_EQ(view.across, 25);
    EXPECT_EQ(view.down, 18);
    EXPECT_EQ(Position(view.centre.x, view.centre.y), Position(30, 6));
    EXPECT_EQ(Position(view.origin.x, view.origin.y), Position(18, 18));
    // One rowStep moves 64 pixels to the right at the same height; one colStep moves 32 pixels
    // straight down.
    EXPECT_EQ(Position(view.rowStep.x, view.rowStep.y), Position(1, -1));
    EXPECT_EQ(Position(view.colStep.x, view.colStep.y), Position(1, 1));

    settings.map_tile_size = 32;
    MapView small;
    small.setUp();
    EXPECT_EQ(small.shift, 4);
    EXPECT_EQ(small.across, 50);
}

TEST_F(MapTest, ATooSmallTileSizeGivesAUsableView)
{
    settings.map_tile_size = 0;
    MapView view;
    // Half of the 2-pixel tile is 1 pixel, so the shift is 0 and 800 columns fit across. Without
    // the lower limit, a size of 0 would leave no half tile to divide the window by.
    EXPECT_EQ(printed([&] { view.setUp(); }), "1: Map tile size 0 is below 2; the map is laid out for a tile of 2 pixels.\n");
    EXPECT_EQ(view.shift, 0);
    EXPECT_EQ(view.across, 800);
}

TEST_F(MapTest, RegionFillsTheGrids)
{
    EXPECT_EQ(printed([&] { map.loadRegion("test"); }), "5: Loading region test.\n");

    // The outer key is gx, the inner gy, the value the tile id. The record at (3, 3) has no type
    // and is absent.
    const RegionGrid ground = {{-3, {{2, 123}}}, {0, {{0, 5}}}, {1, {{1, 4}}}, {2, {{-1, 7}}},
                               {4, {{4, 7}}},    {5, {{5, 8}}}, {6, {{6, 4}}}, {7, {{7, 1}}}};
    EXPECT_EQ(map.groundGrid(), ground);
    // Only backing tiles get a back tile, the default tile when none is given;
    // the id 123 finds its tile config by its full decimal text. A later
    // record without backing keeps the back tile of an earlier one.
    const RegionGrid back = {{-3, {{2, 4}}}, {2, {{-1, 4}}}, {4, {{4, 1}}}, {7, {{7, 5}}}};
    EXPECT_EQ(map.backGrid(), back);

    Map other(tiles, camera);
    other.loadRegion("nowhere");
    // An unknown region is no failure of the map: its grid just stays empty, and cells would use
    // the default tile.
    EXPECT_TRUE(other.groundGrid().empty());
}

TEST_F(MapTest, RegionRecordsTakeTheirNumbersWithinRange)
{
    folder.write("defs/far.lua", "mapregion = { far = { tiles = { { type = 0/0, x = 1/0, y = -1e300 },\n"
                                 "  { type = 5, x = 2^31, y = 3.9 }, { type = 1e300, x = -2^40 } } } }\n");
    config()->loadConfig("defs/far.lua");
    printed([&] { map.loadRegion("far"); });
    // Positions are held within 2^30 either way, ids within the range of int.
    const int far = 1 << 30;
    // The first record's type is not a number and becomes 0, at (2^30, -2^30). The second has x =
    // 2^31, cut to 2^30, and y = 3.9, cut to 3. The third keeps the largest int as its id, and its
    // missing y counts as 0.
    const RegionGrid ground = {{-far, {{0, 2147483647}}}, {far, {{-far, 0}, {3, 5}}}};
    EXPECT_EQ(map.groundGrid(), ground);
}

TEST_F(MapTest, CellsCopyTheirTilesFromTheRegion)
{
    map.loadRegion("test");
    settings.map_default_tile = 1;
    struct Case {
        int gx, gy, groundId, backId;
        float passability;
        bool groundDrawn;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 0.25f, true},    // listed
        {9, 9, 1, 0, 1.0f, true},     // the default tile
        {2, -1, 7, 4, 0.0f, true},    // with a back tile
        {-3, 2, 0, 4, 0.0f, true},    // id above the table's count
        {5, 5, 8, 0, 1.0f, false},    // a tile without an image is not drawn
    };
    for (const Case& c : cases) {
        const size_t drawn = map.drawList().size();
        const MapCell* cell = map.addCell(c.gx, c.gy);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->groundId, c.groundId) << c.gx << "," << c.gy;
        EXPECT_EQ(cell->ground.id, c.groundId) << c.gx << "," << c.gy;
        EXPECT_EQ(cell->backId, c.backId) << c.gx << "," << c.gy;
        // A cell without a back tile is marked by -1 in the quad, though its backId is 0.
        EXPECT_EQ(cell->back.id, c.backId ? c.backId : -1) << c.gx << "," << c.gy;
        // Passability comes from the ground alone: grid (2, -1) has 0 from tile 7, not the 0.5 of
        // the tile 4 behind it.
        EXPECT_EQ(cell->passability, c.passability) << c.gx << "," << c.gy;
        EXPECT_EQ(map.drawList().size(), drawn + (c.groundDrawn ? 1 : 0) + (c.backId ? 1 : 0)) << c.gx << "," << c.gy;
    }
    EXPECT_EQ(map.cells().size(), 5u);
    EXPECT_EQ(map.findCell(0, 0)->serial, 0);
    // Serials count from 0 in the order the cells were added, so the fifth one has 4.
    EXPECT_EQ(map.findCell(5, 5)->serial, 4);

    // The tiles are placed around the anchor (96, 16) of grid (2, -1); the
    // back tile lies just below the ground and is drawn first.
    const MapCell* backed = map.findCell(2, -1);
    ASSERT_TRUE(backed);
    EXPECT_EQ(Position(backed->x, backed->y), Position(96, 16));
    // The quad starts up and to the left of the anchor: 96 - 32 = 64 and 16 - 16 = 0.
    EXPECT_EQ(backed->ground.x, 64.0f);
    EXPECT_EQ(backed->ground.y, 0.0f);
    EXPECT_EQ(backed->back.x, 64.0f);
    EXPECT_EQ(backed->back.y, 0.0f);
    EXPECT_EQ(backed->ground.z, 0.0f);
    EXPECT_EQ(backed->back.z, -0.01f);
    // The drawing order matters once the list has been handed to Graphics, so the front is checked
    // after that.
    Graphics::instance().setTileBatch(MapTestPeer::drawList(map));
    EXPECT_EQ(map.drawList().front(), &backed->back);
    expectCellsAndDrawListInStep();
}

TEST_F(MapTest, NegativeGroundIdsBecomeTheEmptyTile)
{
    // No region is loaded here, so the cell takes the default tile, and the negative id turns into
    // the impassable tile 0.
    settings.map_default_tile = -2;
    EXPECT_EQ(map.addCell(0, 0)->groundId, 0);
    EXPECT_EQ(map.findCell(0, 0)->passability, 0.0f);
}

TEST_F(MapTest, AddingAnExistingCellAddsNothing)
{
    MapCell* first = map.addCell(3, 4);
    // The first addCell() leaves the map dirty; clearing that shows whether the second call
    // changes anything.
    MapTestPeer::setClean(map);
    const size_t drawn = map.drawList().size();
    EXPECT_EQ(map.addCell(3, 4), first);
    EXPECT_EQ(map.drawList().size(), drawn);
    EXPECT_EQ(map.cells().size(), 1u);
    EXPECT_FALSE(map.isDirty());
}

TEST_F(MapTest, BlocksCoverRowsAndHalfRows)
{
    map.addBlock(3, 16, 2, 3);
    // Two rows of three, each with a half row. A row runs in steps of (1, -1) from (3, 16); its
    // half row starts one further in gx, at (4, 16). The second row starts at (2, 15), one less on
    // both axes, and its half row at (3, 15).
    const std::set<Position> expected = {{3, 16}, {4, 15}, {5, 14}, {4, 16}, {5, 15}, {6, 14},
                                         {2, 15}, {3, 14}, {4, 13}, {3, 15}, {4, 14}, {5, 13}};
    EXPECT_EQ(cellPositions(), expected);
    expectCellsAndDrawListInStep();
}

TEST_F(MapTest, FindsCellsByGridAndWorldPosition)
{
    map.addCell(1, 1);
    map.addCell(-1, -1);
    EXPECT_EQ(map.findCell(1, 1)->gx, 1);
    EXPECT_EQ(map.findCell(1, 2), nullptr);
    // 32.9 floors to 32, which is the y of the anchor of grid (1, 1).
    EXPECT_EQ(map.cellAt(0.0f, 32.9f), map.findCell(1, 1));
    // -0.5 floors to -1, which lies in grid (-1, -1); truncation would give (0, 0).
    EXPECT_EQ(map.cellAt(0.0f, -0.5f), map.findCell(-1, -1));
    EXPECT_EQ(map.cellAt(500.0f, 500.0f), nullptr);
}

TEST_F(MapTest, CullRemovesCellsOutsideTheView)
{
    // One cell with a back tile will be removed and one will stay, so the draw list is tested for
    // dropping both quads of a cell and for keeping both.
    MapTestPeer::backGrid(map)[-10][-10] = 4;
    MapTestPeer::backGrid(map)[0][0] = 4;
    // Anchors: (-320, 0), (-224, -112), (-128, -64), (0, 0), (0, 320), (1280, 640);
    // the view keeps x from -200 to 992 and y from -150 to 792.
    for (const Position& position : {Position{-10, -10}, Position{-7, 0}, Position{-4, 0}, Position{0, 0},
                                     Position{10, 10}, Position{40, 0}})
        map.addCell(position.first, position.second);
    // Adding cells makes the map dirty, so the flag is cleared first; what is seen afterwards
    // comes from cull().
    MapTestPeer::setClean(map);
    map.cull();
    EXPECT_EQ(cellPositions(), (std::set<Position>{{-4, 0}, {0, 0}, {10, 10}}));
    EXPECT_TRUE(map.isDirty());
    expectCellsAndDrawListInStep();

    // The view moves with the camera, and none of the three cells left is inside it any more.
    // Their quads must go with them.
    camera.x = 2000;
    map.cull();
    EXPECT_TRUE(map.cells().empty());
    EXPECT_TRUE(map.drawList().empty());
}

TEST_F(MapTest, DrawAddsABlockWhenTheViewEntersAnotherCell)
{
    // Unchanged view: nothing to add, nothing handed over.
    map.draw();
    EXPECT_TRUE(map.cells().empty());

    // A last load view other than the camera's position makes draw() see a move, and it loads the
    // block around the camera's cell (0, 0).
    MapTestPeer::setLoadView(map, 5, 0);
    map.draw();
    EXPECT_EQ(MapTestPeer::lastBlock(map), Position(0, 0));
    EXPECT_FALSE(map.isDirty());
    // Graphics keeps the address of the map's list, not a copy, and the dirty flag is cleared with
    // the hand-over.
    EXPECT_EQ(Graphics::instance().tileBatch(), &map.drawList());
    EXPECT_FALSE(map.cells().empty());
    expectCellsAndDrawListInStep();

    // A second map repeats by hand what draw() should have done: add one block of the view's 25 by
    // 18, then cull.
    Map expected(tiles, camera);
    expected.setUpView();
    expected.addBlock(19, 23, 25, 18);
    expected.cull();
    EXPECT_EQ(cellPositions(), [&] {
        std::set<Position> positions;
        for (const auto& cell : expected.cells())
            positions.insert({cell->gx, cell->gy});
        return positions;
    }());
}

TEST_F(MapTest, LoadBuildsTheFirstCellsAroundTheOrigin)
{
    camera.x = 10;
    camera.y = 20;
    Map loaded(tiles, camera);
    // load() does the whole start-up itself: it reads the region, sets up the view and remembers
    // the camera's position as the load view, so setUpView() is not called here.
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(MapTestPeer::loadView(loaded), std::make_pair(10.0f, 20.0f));
    EXPECT_EQ(loaded.groundGrid().at(0).at(0), 5);
    EXPECT_EQ(loaded.view().shift, 5);
    // A block of 21 by 14 with a half row for each row makes 588 cells. The full count shows that
    // the first block is not culled.
    EXPECT_EQ(loaded.cells().size(), 2u * 21 * 14);
    EXPECT_NE(loaded.findCell(3, 16), nullptr);
    EXPECT_NE(loaded.findCell(-10, 3), nullptr) << "the last half row of the block";
}

TEST_F(MapTest, DestroyedMapIsNoLongerTheTileBatch)
{
    {
        Map shortLived(tiles, camera);
        shortLived.setUpView();
        // Without a changed load view, draw() would hand nothing over and the test would have no
        // batch to lose.
        MapTestPeer::setLoadView(shortLived, 1, 0);
        shortLived.draw();
        ASSERT_EQ(Graphics::instance().tileBatch(), &shortLived.drawList());
    }
    // Graphics outlives the map and holds a pointer to its list, so the map's destruction must
    // clear it, or the next frame would read freed memory.
    EXPECT_EQ(Graphics::instance().tileBatch(), nullptr);
}

} // namespace
