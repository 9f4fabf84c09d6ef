/*
 * Holds one table of the config types and fields the checker accepts, with lookups by exact name.
 * `knownTypes` builds the table once, with `unitFields` filling in the fields that creatures,
 * plants and corpses share. `knownType` and `knownField` hand out pointers into that table, so a
 * lookup by type comes first and a lookup by field works on its result. `fieldNames` copies a
 * type's names into a list, the form in which `nearestName` takes its candidates.
 */
#include "check/KnownFields.h"

namespace {

const FieldKind N = FieldKind::Number;
const FieldKind T = FieldKind::Text;

// Shared fields come first and the type's own after them: a plant ends up with the ten here and
// `nutritive`, eleven in all. A field added here is accepted for all three unit types at once.
std::vector<KnownField> unitFields(std::vector<KnownField> own)
{
    std::vector<KnownField> fields = {{"meeting", N, 0}, {"name", T, 0},      {"image", T, 0},
                                      {"width", N, 0},   {"height", N, 0},    {"imagecols", N, 0},
                                      {"imagerows", N, 0}, {"imgx", N, 0},    {"imgy", N, 0},
                                      {"hp", N, 0}};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

} // namespace

const std::vector<KnownType>& knownTypes()
{
    // Built on the first call and kept until the program ends, so the references and pointers
    // given out stay valid. The last number of a field matters to widgets: `fontsize` with 2 is
    // read by types 2 and 3 but not by type 1.
    static const std::vector<KnownType> types = {
        {"general", "general settings config",
         {{"windows_width", N, 0}, {"windows_height", N, 0}, {"maximum_frame_rate", N, 0},
          {"minimum_frame_rate", N, 0}, {"images_path", T, 0}, {"default_image_name", T, 0},
          {"fonts_path", T, 0}, {"scripts_path", T, 0}, {"configs_path", T, 0}, {"widgets_z", N, 0},
          {"map_tile_size", N, 0}, {"map_default_tile", N, 0}, {"day_length", N, 0},
          {"action_interval", N, 0}, {"max_spawn", N, 0}, {"max_edibles", N, 0}, {"player_dies", N, 0}}},
        {"bindings", "bindings config", {{"keys", FieldKind::Table, 0}}},
        {"tiles", "tile",
         {{"name", T, 0}, {"image", T, 0}, {"offsetx", N, 0}, {"offsety", N, 0}, {"passability", N, 0},
          {"backing", FieldKind::Boolean, 0}}},
        {"mapregion", "map region", {{"tiles", FieldKind::Table, 0}}},
        {"terrain", "terrain", {{"seed", N, 0}, {"cluster", N, 0}, {"detail", N, 0}, {"biomes", FieldKind::Table, 0}}},
        {"biome", "biome",
         {{"weight", N, 0}, {"creatures", N, 0}, {"plants", N, 0}, {"tiles", FieldKind::Table, 0}}},
        {"entity", "creature",
         unitFields({{"damage", N, 0}, {"speed", N, 0}, {"animation", FieldKind::Table, 0}, {"bloodcolor", FieldKind::Colour, 0}})},
        {"plant", "plant", unitFields({{"nutritive", N, 0}})},
        {"corpse", "corpse", unitFields({{"nutritive", N, 0}})},
        {"widget", "widget",
         {{"type", N, 0},        {"name", T, 0},        {"x", N, 0},           {"y", N, 0},
          {"width", N, 0},       {"height", N, 0},      {"align", N, 0},       {"valign", N, 0},
          {"depth", N, 0},       {"children", FieldKind::Table, 0},
          {"bgimage", T, 1},     {"text", T, 1},        {"bgposx", N, 1},      {"bgposy", N, 1},
          {"textx", N, 2},       {"texty", N, 2},       {"textalign", N, 2},   {"font", T, 2},
          {"fontsize", N, 2},    {"fontcolor", FieldKind::Colour, 2},
          {"absentvalue", N, 2},
          {"topimgx", N, 3},     {"topimgy", N, 3},     {"barx", N, 3},        {"bary", N, 3},
          {"barwidth", N, 3},    {"barheight", N, 3},   {"source", T, 3},      {"barcolor", FieldKind::Colour, 3}}},
    };
    return types;
}

const KnownType* knownType(const std::string& type)
{
    // The comparison is exact and minds case. Null means the type is not in the table, so callers
    // must test the pointer before they use its fields.
    for (const KnownType& known : knownTypes())
        if (type == known.type)
            return &known;
    return nullptr;
}

const KnownField* knownField(const KnownType& type, const std::string& name)
{
    for (const KnownField& field : type.fields)
        if (name == field.name)
            return &field;
    return nullptr;
}

std::vector<std::string> fieldNames(const KnownType& type)
{
    // Names come in table order, which decides between equally near names in `nearestName`. A
    // widget's list holds the fields of every widget type, whatever `fromWidgetType` says.
    std::vector<std::string> names;
    for (const KnownField& field : type.fields)
        names.push_back(field.name);
    return names;
}
