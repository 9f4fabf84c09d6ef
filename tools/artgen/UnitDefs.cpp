/*
 * Writes the text of two Lua files of unit configs from the tables of unit kinds and sheets.
 * unitDefs() and heroDefs() each join a notice, explanatory Lua comments and tables, whose entries
 * come from the config helpers below. Those helpers look up a unit's sheet by its name, so a kind
 * and its sheet must be spelled alike. Both files define a "player" entry, and only its weight
 * differs between them.
 */
#include "UnitDefs.h"

#include "Format.h"
#include "OutputFiles.h"
#include "UnitKinds.h"
#include "UnitSheets.h"
#include "WalkDirections.h"

#include "core/Debug.h"

namespace {

// The unit's sheet; every unit kind must have one.
const UnitSheet* sheetFor(const std::string& unit)
{
    const UnitSheet* sheet = findUnitSheet(unit);
    // A missing sheet is reported but doesn't stop the run: the callers then write the config
    // without its image fields.
    if (!sheet)
        debug(1, "No sheet for the unit " + unit + ".\n");
    return sheet;
}

// The sheet's fields: its image and how the game cuts it into frames.
std::string sheetFields(const UnitSheet& sheet)
{
    const FrameGrid& grid = sheet.grid;
    // The text ends inside the unit's table, so that the caller can add further fields before
    // closing it.
    return format("        image = \"%s\", width = %d, height = %d, imagecols = %d, imagerows = %d, imgx = 0, imgy = 0,\n",
                  sheet.image().c_str(), grid.width, grid.height, grid.columns, grid.rows);
}

// Each walking direction's first frame and frame count: a row of the sheet.
std::string animationField(int framesPerRow)
{
    // Row i of the sheet belongs to direction i, so the rows must follow the order of
    // walkDirections(). With 4 frames per row the third direction starts at 2 * 4 and gets { 8, 4
    // }.
    std::string text = "        animation = {";
    const auto& directions = walkDirections();
    for (size_t i = 0; i < directions.size(); ++i) {
        // Breaks the long line halfway through the directions.
        if (i == directions.size() / 2)
            text += "\n                     ";
        text += format(" %s = { %d, %d },", directions[i].name, static_cast<int>(i) * framesPerRow, framesPerRow);
    }
    // Turns the comma after the last direction into a space before the closing brace. This relies
    // on there being at least one direction, as otherwise the opening brace would be overwritten.
    text.back() = ' ';
    return text + "},\n";
}

std::string creatureConfig(const CreatureKind& kind)
{
    // The name is written twice, as the bare table key and as the "name" field, so it must be a
    // valid Lua identifier and the two always agree.
    std::string text = format("    %s = {\n        name = \"%s\", meeting = %d,\n", kind.name, kind.name, kind.meeting);
    text += format("        hp = %d, damage = %d, speed = %d, bloodcolor = { %d, %d, %d },\n", kind.hp, kind.damage,
                   kind.speed, kind.blood[0], kind.blood[1], kind.blood[2]);
    if (const UnitSheet* sheet = sheetFor(kind.name))
        text += sheetFields(*sheet) + animationField(sheet->grid.columns);
    return text + "    },\n";
}

std::string foodConfig(const FoodKind& kind)
{
    // %g drops trailing zeros, so 1.5 stays 1.5 and 3.0 is written as 3. Unlike a creature, food
    // gets no animation field.
    std::string text = format("    %s = {\n        name = \"%s\", meeting = %d, hp = %d, nutritive = %g,\n", kind.name,
                              kind.name, kind.meeting, kind.hp, kind.nutritive);
    if (const UnitSheet* sheet = sheetFor(kind.name))
        text += sheetFields(*sheet);
    return text + "    },\n";
}

// The config through which the player's creature is picked; its name
// sends every further read to the hero.
std::string playerConfig(int meeting)
{
    // Only the weight varies; the name is the hero's, not "player", and it has no other fields of
    // its own.
    return format("    player = { name = \"%s\", meeting = %d },\n", heroKind().name, meeting);
}

} // namespace

std::string unitDefs()
{
    std::string text = "-- The units of the world: wild creatures, plants and the corpse.\n";
    text += generatedNotice;
    text += "\n"
            "-- A new unit takes one config of its type (entity, plant, corpse), picked at\n"
            "-- random with \"meeting\" as its weight (0: never). \"name\" must be the config's\n"
            "-- own name: the unit reads every other field under it. A sheet holds frames of\n"
            "-- width x height pixels, imagecols to a row, one pixel apart; \"animation\"\n"
            "-- gives each walking direction its first frame and number of frames. \"speed\"\n"
            "-- is in pixels per second when fully fed; \"bloodcolor\" (red, green, blue)\n"
            "-- tints the blood stain the creature leaves.\n";
    text += "entity = {\n";
    for (const CreatureKind& kind : wildCreatureKinds())
        text += creatureConfig(kind);
    text += "    -- Once the player's creature exists this takes its pick (see hero.player)\n"
            "    -- out of the spawn pool, so no wild creature is ever a hero.\n";
    // Weight 0 here replaces the weight 1 that heroDefs() gives the same key.
    text += playerConfig(0);
    text += "}\n\n";
    text += "plant = {\n";
    for (const FoodKind& kind : plantKinds())
        text += foodConfig(kind);
    text += "}\n\n";
    text += "-- A corpse's hp and blood colour come from the creature that died; frame 0 is\n"
            "-- the body, frame 1 the blood stain, drawn white to take the colour.\n";
    text += "corpse = {\n" + foodConfig(corpseKind()) + "}\n";
    return text;
}

std::string heroDefs()
{
    std::string text = "-- The player's creature.\n";
    text += generatedNotice;
    text += "\n"
            "-- The player's creature is chosen like every creature: by \"meeting\" among the\n"
            "-- entity configs loaded at the time. The start-up script loads this file alone\n"
            "-- and creates the player's creature before it loads any other unit configs,\n"
            "-- so the pick is \"player\", whose name field sends every further read to\n"
            "-- \"hero\". units.defs later replaces \"player\" with one of meeting 0, and \"hero\"\n"
            "-- itself has meeting 0, so no wild creature is ever a hero.\n";
    // The hero's own config carries meeting 0 from its table, so "player" with weight 1 is the
    // only entry in this file that can be picked.
    text += "entity = {\n" + creatureConfig(heroKind()) + playerConfig(1) + "}\n";
    return text;
}
