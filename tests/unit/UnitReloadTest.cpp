// Living units after the data was reloaded: they take their definition's new
// look and fixed values and keep their state; one whose definition went
// keeps the look it had.

#include "UnitTestSupport.h"

#include "graphics/Sprite.h"
#include "units/DynamicUnit.h"

namespace {

using UnitReload = UnitFixture;

TEST_F(UnitReload, LivingUnitsTakeTheNewLookAndFixedValuesAndKeepTheirState)
{
    auto* beast = dynamic_cast<DynamicUnit*>(make(2, 40, -30));
    Unit* shrub = make(3, 100, 0);
    ASSERT_TRUE(beast && shrub);
    // Damage and two level-ups move hp, hpmax, level and scale away from their starting values, so
    // a reload that resets them would show.
    beast->takeDamage(20);
    beast->levelUp(2);
    const float hp = beast->param(Param::hp);
    const float hpmax = beast->param(Param::hpmax);
    const float scale = beast->unitScale();
    Graphics& graphics = Graphics::instance();
    ASSERT_NE(graphics.getFrame("ut-beast", 5), graphics.getFrame("ut-beast", 0)) << "a grid of 2 x 3 frames";

    // New configs, as a reload makes them: the creature changed, the plant gone.
    ASSERT_TRUE(writePng(settings.images_path + "ut-wide.png", 256, 32,
                         std::vector<Rgba>(256 * 32, Rgba{255, 255, 255, 255})));
    // A reference into the fixture's map: the edits reach the units only once the definitions are
    // loaded and the manager reloads. The new hp of 500 must not replace the unit's own.
    Fields& changed = definition("entity", "ut-beast");
    changed["speed"] = "7";
    changed["damage"] = "3";
    changed["hp"] = "500";
    changed["image"] = quoted("ut-wide.png");
    changed["imagecols"] = "4";
    changed["imagerows"] = "1";
    definitions.erase("plant");
    // Loading replaces entries by name only, so without dropping the script instance the erased
    // plant would still be defined.
    LuaScript::destroyInstance();
    loadDefinitions();
    unitManager().reloadDefinitions();

    EXPECT_EQ(beast->param(Param::speed), 7);
    EXPECT_EQ(beast->param(Param::damage), 3);
    EXPECT_EQ(beast->param(Param::hp), hp) << "hit points are state";
    EXPECT_EQ(beast->param(Param::hpmax), hpmax);
    EXPECT_EQ(beast->param(Param::level), 3);
    EXPECT_EQ(beast->unitScale(), scale);
    EXPECT_EQ(beast->x, 40);
    EXPECT_EQ(beast->y, -30);
    ASSERT_NE(beast->unitSprite()->image, nullptr);
    EXPECT_EQ(beast->unitSprite()->image->width, 256) << "the new image";
    // The frame keeps its defined width of 32; it is not worked out from the image, where 256 / 4
    // would give 64.
    EXPECT_EQ(beast->unitSprite()->width, 32 * scale) << "the frame's size at the unit's scale";
    EXPECT_NE(graphics.getFrame("ut-beast", 3), graphics.getFrame("ut-beast", 0));
    // The new grid has frames 0 to 3. Frame 5 existed in the old 2 x 3 grid, so getting frame 0
    // for it shows that the old set was replaced, not kept or extended.
    EXPECT_EQ(graphics.getFrame("ut-beast", 5), graphics.getFrame("ut-beast", 0)) << "cut anew into 4 x 1 frames";

    EXPECT_EQ(shrub->sheet().image, "ut-sheet.png") << "a unit whose definition went keeps its look";
    // The plant's fixed values stay too: 2 is from the definition that was erased.
    EXPECT_EQ(shrub->param(Param::nutritive), 2);
    EXPECT_NE(graphics.getFrame("ut-shrub", 0), nullptr) << "and its frames";
    unitManager().draw();
    EXPECT_EQ(beast->unitSprite()->texCoords,
              graphics.getFrame("ut-beast", static_cast<unsigned>(beast->currentFrame())))
        << "the draw step shows a frame of the new grid";
}

} // namespace
