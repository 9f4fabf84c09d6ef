/*
 * Drives plants and corpses through the unit manager and checks when they vanish and how a
 * corpse's two sprites look. Both kinds go in two steps: the first update marks the unit deleted,
 * the next step removes it from the manager. A corpse with a second sheet frame owns an extra
 * managed sprite, the stain, which takes its frame, place and size from an update and not from
 * creation. Tests that need other definitions edit the fields and load them before they make a
 * unit.
 */
#include "UnitTestSupport.h"

#include "graphics/Graphics.h"
#include "units/Corpse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using PlantTest = UnitFixture;
using CorpseTest = UnitFixture;

// Compares addresses and never reads the sprite, so it can also be asked about a stain that has
// already been destroyed.
bool isManaged(const Sprite* sprite)
{
    const std::vector<Sprite*>& list = Graphics::instance().managedSprites();
    return std::find(list.begin(), list.end(), sprite) != list.end();
}

// Alpha must be 255 in every case, so a tint that also changed opacity would fail here.
void expectColour(const Color& colour, int red, int green, int blue, const std::string& what)
{
    EXPECT_EQ(colour.red, red) << what;
    EXPECT_EQ(colour.green, green) << what;
    EXPECT_EQ(colour.blue, blue) << what;
    EXPECT_EQ(colour.alpha, 255) << what;
}

// Unit type 4 is a corpse. The helper returns a value, so it can't use ASSERT; on failure it
// returns null and the callers stop there.
Corpse* makeCorpse(float x = 0, float y = 0)
{
    auto* corpse = dynamic_cast<Corpse*>(unitManager().createUnit(4, x, y));
    EXPECT_NE(corpse, nullptr);
    return corpse;
}

TEST_F(PlantTest, APlantIsFoodWithTheHpAndNutritionOfItsDefinition)
{
    Unit* plant = make(3);
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->isEdible());
    EXPECT_EQ(plant->param("hp"), 20.0f);
    EXPECT_EQ(plant->param("nutritive"), 2.0f);
    EXPECT_EQ(plant->findParam("hpmax"), nullptr) << "plants do not grow";

    // Without "hp" a plant is gone after its first update.
    define("plant", "ut-bare", {{"width", "16"}, {"height", "16"}});
    pickOnly("plant", "ut-bare");
    loadDefinitions();
    Unit* bare = make(3);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->param("hp"), 0.0f);
    EXPECT_EQ(bare->param("nutritive"), 0.0f);
    // The id is kept because the unit is gone from the manager after the second step, and the
    // lookup then has to work without the pointer.
    const unsigned bareId = bare->unitId();
    step(16);
    EXPECT_TRUE(bare->isDeleted());
    step(16);
    EXPECT_EQ(unitManager().findUnit(bareId), nullptr);
}

TEST_F(PlantTest, APlantEatenUpGoesAtItsNextUpdate)
{
    const struct {
        float hp, bite;
        // Left is hp minus bite: 20.5 - 20 leaves 0.5 and the plant stays, while 20 - 25 gives -5,
        // which is not clamped. Exactly 0 already counts as eaten up.
        bool gone;
        float left;
    } cases[] = {{20, 20, true, 0}, {20.5f, 20, false, 0.5f}, {20, 25, true, -5}, {20, 0, false, 20}};
    for (const auto& c : cases) {
        Unit* plant = make(3);
        ASSERT_NE(plant, nullptr);
        const unsigned id = plant->unitId();
        plant->setParam("hp", c.hp);
        plant->takeDamage(c.bite);
        EXPECT_EQ(plant->param("hp"), c.left) << c.hp << " - " << c.bite;
        expectColour(*plant->unitSprite()->color, 255, 255, 255, "plants are not tinted");
        EXPECT_FALSE(plant->isDeleted()) << "marked only by its update";
        step(16);
        EXPECT_EQ(plant->isDeleted(), c.gone) << c.hp << " - " << c.bite;
        step(16);
        EXPECT_EQ(unitManager().findUnit(id) == nullptr, c.gone) << c.hp << " - " << c.bite;
    }
}

TEST_F(CorpseTest, TheStainLiesBeneathTheBodyFromTheFirstUpdate)
{
    // The expected left edge lies a quarter of the unscaled width, rounded down, left of x: 100 -
    // 33 / 4 is 92, and 10 - 64 / 4 is -6. The size does follow the scale, so 64 by 32 at 0.5
    // becomes 32 by 16.
    const struct {
        const char* name;
        int width, height;
        float scale, x, y;
        float left, bottom, stainWidth, stainHeight;
    } cases[] = {{"ut-carcass-33", 33, 16, 1, 100, 50, 92, 50, 33, 16},
                 {"ut-carcass-64", 64, 32, 0.5f, 10, -20, -6, -20, 32, 16}};
    for (const auto& c : cases) {
        Fields& fields = defineLike("corpse", c.name, "ut-carcass");
        fields["width"] = std::to_string(c.width);
        fields["height"] = std::to_string(c.height);
        pickOnly("corpse", c.name);
        loadDefinitions();
        Corpse* corpse = makeCorpse(c.x, c.y);
        ASSERT_NE(corpse, nullptr);
        const Sprite* stain = corpse->stain();
        const Sprite* body = corpse->unitSprite();
        ASSERT_NE(stain, nullptr) << c.name;
        EXPECT_TRUE(isManaged(stain));
        EXPECT_FALSE(stain->centred);
        EXPECT_FALSE(stain->screenFixed);
        // The dying creature hands its scale over before the first update.
        corpse->setScale(c.scale);
        // The stain has no frame yet; the first update below gives it one.
        EXPECT_EQ(stain->texCoords, nullptr);

        step(16);
        // Corner 1 of the quad is the lower left one, so its y equals the corpse's own y.
        EXPECT_FLOAT_EQ(stain->quad.corner[1].x, c.left) << c.name;
        EXPECT_FLOAT_EQ(stain->quad.corner[1].y, c.bottom) << c.name;
        EXPECT_FLOAT_EQ(stain->width, c.stainWidth) << c.name;
        EXPECT_FLOAT_EQ(stain->height, c.stainHeight) << c.name;
        EXPECT_FLOAT_EQ(body->width, c.stainWidth) << "the body has the stain's size";
        EXPECT_FLOAT_EQ(body->height, c.stainHeight);
        EXPECT_EQ(stain->quad.z, 0.0f);
        EXPECT_EQ(body->quad.z, 0.0f);
        const TexCoords* frame = Graphics::instance().getFrame(c.name, 1);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(stain->texCoords, frame);
        // Frame 1 starts one pixel past the width of frame 0, so for a width of 33 its left edge
        // is at pixel 34.
        EXPECT_FLOAT_EQ(frame->corner[0].u, (c.width + 1.0f) / sheetWidth) << "frame 1 of the sheet";

        // The body is drawn where the corpse lies, still beneath the living.
        unitManager().draw();
        EXPECT_EQ(body->x, c.x);
        EXPECT_EQ(body->quad.z, 0.0f);
        EXPECT_EQ(body->texCoords, Graphics::instance().getFrame(c.name, 0));
        corpse->placeAt(c.x + 40, c.y);
        // Moving the corpse takes effect on the stain in the update: the left edge goes from 92 to
        // 132 in the first case.
        step(16);
        EXPECT_FLOAT_EQ(stain->quad.corner[1].x, c.left + 40) << "the stain follows the corpse";
        EXPECT_EQ(stain->texCoords, frame);
    }
}

TEST_F(CorpseTest, TheBloodColourTintsTheStainOnly)
{
    Corpse* corpse = makeCorpse();
    ASSERT_NE(corpse, nullptr);
    ASSERT_NE(corpse->stain(), nullptr);
    corpse->setBloodColour(200, 10, 20);
    expectColour(*corpse->stain()->color, 200, 10, 20, "stain");
    expectColour(*corpse->unitSprite()->color, 255, 255, 255, "body");
    // One grey value fills all three channels.
    corpse->setBloodGrey(90);
    expectColour(*corpse->stain()->color, 90, 90, 90, "stain");
    step(16);
    expectColour(*corpse->stain()->color, 90, 90, 90, "the stain keeps its colour");
}

TEST_F(CorpseTest, ACorpseOfOneFrameHasNoStain)
{
    Fields& fields = defineLike("corpse", "ut-clean", "ut-carcass");
    fields["imagecols"] = "1";
    fields["imagerows"] = "1";
    pickOnly("corpse", "ut-clean");
    loadDefinitions();
    const std::size_t spritesBefore = Graphics::instance().managedSprites().size();
    Corpse* corpse = makeCorpse(5, 5);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->stain(), nullptr);
    // Only the body is added to the managed sprites, where a corpse with a stain adds two.
    EXPECT_EQ(Graphics::instance().managedSprites().size(), spritesBefore + 1);
    // With no stain to tint, both setters must do nothing, and above all leave the body white.
    corpse->setBloodColour(1, 2, 3);
    corpse->setBloodGrey(4);
    step(16);
    unitManager().draw();
    // The body stays at depth 1 here, while a body with a stain is drawn at 0.
    EXPECT_EQ(corpse->unitSprite()->quad.z, 1.0f);
    expectColour(*corpse->unitSprite()->color, 255, 255, 255, "body");
}

TEST_F(CorpseTest, RemovingACorpseDestroysItsStain)
{
    Corpse* deleted = makeCorpse();
    Corpse* eaten = makeCorpse();
    ASSERT_TRUE(deleted && eaten);
    const Sprite* deletedStain = deleted->stain();
    const Sprite* eatenStain = eaten->stain();
    ASSERT_TRUE(deletedStain && eatenStain);
    // Counted with both corpses alive, so each removal takes two sprites off: 2 after the first, 4
    // after the second.
    const std::size_t spritesBefore = Graphics::instance().managedSprites().size();

    unitManager().removeUnit(deleted);
    EXPECT_FALSE(isManaged(deletedStain));
    EXPECT_EQ(Graphics::instance().managedSprites().size(), spritesBefore - 2);

    // A bite of the full hp leaves exactly 0; the first step only marks the corpse, so its stain
    // must outlive that step.
    eaten->takeDamage(eaten->param("hp"));
    step(16);
    EXPECT_TRUE(isManaged(eatenStain)) << "a corpse goes at the step after it is eaten up";
    step(16);
    EXPECT_FALSE(isManaged(eatenStain));
    EXPECT_EQ(Graphics::instance().managedSprites().size(), spritesBefore - 4);
}

} // namespace
