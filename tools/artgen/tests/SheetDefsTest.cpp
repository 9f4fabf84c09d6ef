// Checks the authored unit definitions against the sheets the generator
// draws: a config that names a generated sheet must cut it as drawn. Configs
// with images of their own are the author's business and the data checker's.

#include "LuaDefs.h"
#include "UnitSheets.h"
#include "WalkDirections.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

UnitConfigs loadFile(const std::string& name)
{
    std::ifstream file(std::string(ARTGEN_DATA_DIR) + "/defs/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<UnitConfigs> configs = runDefs(text.str(), error);
    EXPECT_TRUE(configs) << name << ": " << error;
    return configs.value_or(UnitConfigs{});
}

} // namespace

TEST(ArtSheetDefs, ConfigsNamingAGeneratedSheetCutItAsDrawn)
{
    UnitConfigs loaded = loadFile("hero.player");
    loadOver(loaded, loadFile("units.defs"));
    int checked = 0;
    for (const char* type : {"entity", "plant", "corpse"})
        for (const auto& [name, config] : loaded[type]) {
            const UnitSheet* sheet = nullptr;
            for (const UnitSheet& candidate : unitSheets())
                if (candidate.image() == config.image)
                    sheet = &candidate;
            if (!sheet)
                continue;
            SCOPED_TRACE(std::string(type) + " " + name);
            ++checked;
            EXPECT_EQ(config.width, sheet->grid.width);
            EXPECT_EQ(config.height, sheet->grid.height);
            EXPECT_EQ(config.imagecols, sheet->grid.columns);
            EXPECT_EQ(config.imagerows, sheet->grid.rows);
            if (std::string(type) != "entity")
                continue;
            // Each direction walks through the frames of its own row.
            const int columns = sheet->grid.columns;
            for (size_t row = 0; row < walkDirections().size(); ++row) {
                const char* direction = walkDirections()[row].name;
                const std::vector<int> expected{static_cast<int>(row) * columns, columns};
                EXPECT_EQ(config.animation.count(direction) ? config.animation.at(direction) : std::vector<int>{},
                          expected)
                    << direction;
            }
        }
    EXPECT_GT(checked, 0) << "no config names a generated sheet";
}
