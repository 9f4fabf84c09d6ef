// Checks the unit definitions as the game reads them: run as Lua, loaded in
// the order of the start-up script, against the sheets they name.

#include "LuaDefs.h"
#include "UnitDefs.h"
#include "UnitKinds.h"
#include "UnitSheets.h"
#include "WalkDirections.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A text that does not run is reported as a failure, and the test goes on with no configs at all.
UnitConfigs run(const std::string& text)
{
    std::string error;
    const std::optional<UnitConfigs> configs = runDefs(text, error);
    EXPECT_TRUE(configs) << error;
    return configs.value_or(UnitConfigs{});
}

// The configs of a type that a pick by "meeting" can yield.
std::set<std::string> pickable(const UnitConfigs& configs, const std::string& type)
{
    // A config without a meeting field reads as 0 and is therefore left out.
    std::set<std::string> names;
    if (configs.count(type))
        for (const auto& [name, config] : configs.at(type))
            if (config.meeting > 0)
                names.insert(name);
    return names;
}

} // namespace

// Checks the two loading stages in turn: the hero's definitions alone, then with the unit
// definitions on top. loadOver() never removes a config, so for "player" to leave the pickable
// set, the unit definitions must hold one of that name whose meeting is not above 0.
TEST(ArtUnitDefs, PickThePlayerFirstAndOnlyWildCreaturesAfterwards)
{
    UnitConfigs loaded = run(heroDefs());
    ASSERT_TRUE(loaded.count("entity"));
    EXPECT_EQ(pickable(loaded, "entity"), std::set<std::string>{"player"});
    // The player's pick reads everything else under the name it gives.
    const std::string hero = loaded["entity"]["player"].name;
    // Asserted first, because operator[] on the next line would quietly add an empty config under
    // a missing name.
    ASSERT_TRUE(loaded["entity"].count(hero));
    EXPECT_EQ(loaded["entity"][hero].name, hero);

    loadOver(loaded, run(unitDefs()));
    std::set<std::string> wild;
    for (const CreatureKind& kind : wildCreatureKinds())
        wild.insert(kind.name);
    EXPECT_EQ(pickable(loaded, "entity"), wild);
    EXPECT_EQ(wild.count(hero), 0u);
    // Plants are compared by number only, not by name.
    EXPECT_EQ(pickable(loaded, "plant").size(), plantKinds().size());
    EXPECT_EQ(pickable(loaded, "corpse"), std::set<std::string>{"corpse"});
}

// Goes through the merged configs and compares each with the sheet found under its own name, so a
// config, its image and its sheet must all agree on that name.
TEST(ArtUnitDefs, EveryConfigNamesItselfAndCutsItsSheetAsDrawn)
{
    UnitConfigs loaded = run(heroDefs());
    loadOver(loaded, run(unitDefs()));
    for (const char* type : {"entity", "plant", "corpse"})
        for (const auto& [name, config] : loaded[type]) {
            // The player's config carries the name of another config, so it cannot pass the check
            // that name and key are equal.
            if (name == "player")
                continue;
            SCOPED_TRACE(std::string(type) + " " + name);
            EXPECT_EQ(config.name, name);
            EXPECT_GT(config.hp, 0);
            const UnitSheet* sheet = findUnitSheet(name);
            // Stops the whole test here, as the checks below read through the pointer.
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(config.image, sheet->image());
            EXPECT_EQ(config.width, sheet->grid.width);
            EXPECT_EQ(config.height, sheet->grid.height);
            EXPECT_EQ(config.imagecols, sheet->grid.columns);
            EXPECT_EQ(config.imagerows, sheet->grid.rows);
            EXPECT_EQ(config.imgx, 0);
            EXPECT_EQ(config.imgy, 0);
            // Plants and corpses need food value instead of the fighting, blood and walking fields
            // checked below.
            if (std::string(type) != "entity") {
                EXPECT_GT(config.nutritive, 0);
                continue;
            }
            EXPECT_GT(config.damage, 0);
            EXPECT_GT(config.speed, 0);
            ASSERT_EQ(config.bloodcolor.size(), 3u);
            for (const int channel : config.bloodcolor)
                EXPECT_TRUE(channel >= 0 && channel <= 255);
            // Each direction walks through the frames of its own row.
            const int columns = sheet->grid.columns;
            // An equal count, together with the lookup of each direction below, rules out
            // animations under other names.
            EXPECT_EQ(config.animation.size(), walkDirections().size());
            for (size_t row = 0; row < walkDirections().size(); ++row) {
                const char* direction = walkDirections()[row].name;
                // First frame and number of frames, counting frames row by row: with four columns,
                // "left" in row 2 expects {8, 4}.
                const std::vector<int> expected{static_cast<int>(row) * columns, columns};
                // A missing direction compares as an empty list and fails with its name, where
                // at() alone would throw.
                EXPECT_EQ(config.animation.count(direction) ? config.animation.at(direction) : std::vector<int>{},
                          expected)
                    << direction;
            }
        }
}
