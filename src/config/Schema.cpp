/*
 * Builds the tables that pair config fields with their kind and, for numbers, their range, and
 * answers lookups and range checks from them. The tables are function-local statics, made on first
 * use and constant afterwards, so the SchemaField and NumberRule pointers handed out stay valid
 * while the program runs. Lookups by type and field name go through a hash index whose entries
 * point into those tables. A rule fetched with readLimit or settingRule is then applied with
 * limitedNumber, limitedInt or withinRange, and rangeText words it for a message.
 */
#include "config/Schema.h"

#include "core/ClampedInt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

const FieldKind T = FieldKind::Text;

// Both bounds belong to the range. NaN becomes 0, and every range built with this or with ints
// contains 0, so the replacement is itself in range; keep that true for new rows.
constexpr NumberRule reals(double low, double high)
{
    return {false, low, high, Outside::nearestBound, 0, false};
}

// The integer flag only marks the rule. limitedNumber does not truncate, so 2.7 stays 2.7 until
// limitedInt hands it to configInt.
constexpr NumberRule ints(double low, double high)
{
    return {true, low, high, Outside::nearestBound, 0, false};
}

// A general setting the settings check after reading: outside its range the
// game works with the shipped value.
constexpr NumberRule setting(bool integer, double low, double high, double shipped, bool powerOfTwo = false)
{
    // The values follow the member order of NumberRule. Swapping two of its double members would
    // still compile and would mix up bounds and shipped values.
    return {integer, low, high, Outside::shippedValue, shipped, powerOfTwo};
}

// The ranges are wide: they hold every value an author means, and keep only
// non-finite and absurd ones out of the arithmetic.
constexpr NumberRule anyInt = ints(-2147483648.0, 2147483647.0); // ids, flags, choices
constexpr NumberRule imagePixel = ints(-32767, 32767);           // a pixel of an image, as SDL's rectangles hold it
// The same bounds as imagePixel, but fractions are kept.
constexpr NumberRule imageOffset = reals(-32767, 32767);
constexpr NumberRule pixelSize = ints(0, 32767);
constexpr NumberRule screenOffset = reals(-1e6, 1e6);
constexpr NumberRule amount = reals(-1e9, 1e9); // hit points, damage, food
constexpr NumberRule duration = ints(0, 1e9); // milliseconds
// Outside it, the texts of that size are not shown.
constexpr NumberRule fontSize{true, 1, 999, Outside::noText, 0, false};
// A grid holds at most 4,096 frames, so neither of its sides more.
constexpr NumberRule frameCount = ints(0, 4096);
// Any finite weight; the config library never picks one that is not
// positive and finite.
constexpr NumberRule weight{false, -DBL_MAX, DBL_MAX, Outside::neverPicked, 0, false};

SchemaField number(const char* name, NumberRule rule, int fromWidgetType = 0)
{
    // The name pointer is stored, not the text. It must outlive the tables, as a string literal
    // does, because the index's keys view the same characters.
    return {name, FieldKind::Number, fromWidgetType, rule};
}

SchemaField other(const char* name, FieldKind kind, int fromWidgetType = 0)
{
    // A default rule has the range 0 to 0 and Outside::nearestBound. Applied to a value it would
    // turn every number into 0, so test the kind before using the rule.
    return {name, kind, fromWidgetType, NumberRule()};
}

// The fields that creatures, plants and corpses share, followed by the type's own. An own field
// must not repeat a shared name: the index keeps the first entry, so the second rule would never
// be found by name.
std::vector<SchemaField> unitFields(std::vector<SchemaField> own)
{
    std::vector<SchemaField> fields = {
        number("meeting", weight),      other("name", T),
        other("image", T),              number("height", pixelSize),
        number("width", pixelSize),     number("imagecols", frameCount),
        number("imagerows", frameCount), number("imgx", imagePixel),
        number("imgy", imagePixel),     number("hp", amount),
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Runs once, for schemaTypes. In "general", the five rows made with setting carry a shipped value
// to fall back on; the other numbers there are limited to the nearer bound.
std::vector<SchemaType> buildTypes()
{
    return {
        {"general",
         "general settings config",
         {number("windows_width", setting(true, 64, 8192, 800)),
          number("windows_height", setting(true, 64, 8192, 600)),
          number("maximum_frame_rate", setting(false, 1, 1000, 60)),
          number("minimum_frame_rate", setting(false, 1, 1000, 30)),
          other("images_path", T),
          other("default_image_name", T),
          other("fonts_path", T),
          other("scripts_path", T),
          other("configs_path", T),
          number("widgets_z", screenOffset),
          // The map lays its cells out by halves of a tile.
          number("map_tile_size", setting(true, 8, 1024, 64, true)),
          number("map_default_tile", anyInt),
          number("day_length", ints(0, 1e6)),       // tens of seconds
          number("action_interval", ints(0, 1e9)),  // milliseconds
          number("max_spawn", ints(0, 1e6)),
          number("max_edibles", ints(0, 1e6)),
          number("player_dies", anyInt),
          number("live_reload", anyInt),
          number("sound_on", anyInt),
          other("sounds_path", T),
          number("master_volume", reals(0, 1)),
          number("effects_volume", reals(0, 1)),
          number("ambience_volume", reals(0, 1)),
          other("ambience", FieldKind::Table)}},
        {"bindings", "bindings config", {other("keys", FieldKind::Table)}},
        {"tiles",
         "tile",
         {other("name", T), other("image", T), number("offsetx", imageOffset), number("offsety", imageOffset),
          // 0 blocks the tile; a negative factor would walk units backwards.
          number("passability", reals(0, 100)), other("backing", FieldKind::Boolean)}},
        {"mapregion", "map region", {other("tiles", FieldKind::Table)}},
        {"terrain",
         "terrain",
         {number("seed", anyInt), number("cluster", reals(-1e6, 1e6)), number("detail", reals(-1e6, 1e6)),
          other("biomes", FieldKind::Table)}},
        {"biome",
         "biome",
         {number("weight", reals(-1e9, 1e9)), number("creatures", reals(-1e9, 1e9)),
          number("plants", reals(-1e9, 1e9)), other("tiles", FieldKind::Table)}},
        {"entity", "creature",
         unitFields({number("damage", amount), number("speed", reals(-1e5, 1e5)),
                     other("animation", FieldKind::Table), other("bloodcolor", FieldKind::Colour),
                     number("reach", reals(0, 1e6)), number("growth", reals(-100, 100)),
                     other("sounds", FieldKind::Table)})},
        {"plant", "plant", unitFields({number("nutritive", amount)})},
        {"corpse", "corpse", unitFields({number("nutritive", amount)})},
        {"widget",
         "widget",
         {number("type", anyInt),
          other("name", T),
          number("x", screenOffset),
          number("y", screenOffset),
          number("width", pixelSize),
          number("height", pixelSize),
          number("align", anyInt),
          number("valign", anyInt),
          number("depth", ints(-1e6, 1e6)),
          other("children", FieldKind::Table),
          other("bgimage", T, 1),
          other("text", T, 1),
          number("bgposx", imagePixel, 1),
          number("bgposy", imagePixel, 1),
          number("textx", screenOffset, 2),
          number("texty", screenOffset, 2),
          number("textalign", anyInt, 2),
          other("font", T, 2),
          number("fontsize", fontSize, 2),
          other("fontcolor", FieldKind::Colour, 2),
          number("absentvalue", amount, 2),
          number("minvalue", amount, 2),
          number("topimgx", imagePixel, 3),
          number("topimgy", imagePixel, 3),
          number("barx", screenOffset, 3),
          number("bary", screenOffset, 3),
          number("barwidth", screenOffset, 3),
          number("barheight", pixelSize, 3),
          other("source", T, 3),
          other("barcolor", FieldKind::Colour, 3)}},
        {"feedback",
         "feedback config",
         {other("font", T),
          number("fontsize", fontSize),
          number("levelfontsize", fontSize),
          other("hitcolor", FieldKind::Colour),
          other("hurtcolor", FieldKind::Colour),
          other("misscolor", FieldKind::Colour),
          other("levelcolor", FieldKind::Colour),
          other("shadowcolor", FieldKind::Colour),
          number("textshow", duration),
          number("textrise", screenOffset),
          number("barwidth", pixelSize),
          number("barheight", pixelSize),
          other("barcolor", FieldKind::Colour),
          other("barbackcolor", FieldKind::Colour),
          number("barshow", duration),
          number("fade", duration),
          number("bary", screenOffset),
          number("depth", reals(-1e6, 1e6))}},
    };
}

// The dotted name is in none of the rows of schemaTypes, so schemaType does not find this record,
// while schemaField and readLimit do. An x of 2e9 is limited to 1073741824.
SchemaType buildMapRecord()
{
    // Grid positions as far as the map's view reaches (2^30 pixels).
    const NumberRule grid = ints(-1073741824.0, 1073741824.0);
    // Named by the field that holds the records, so that its fields are not
    // taken for fields of a map region.
    return {"mapregion.tiles",
            "map record",
            {number("type", anyInt), number("x", grid), number("y", grid), number("backtype", anyInt)}};
}

// Every field of every type by the names of both: the reads look fields up
// often, the widgets' and units' on every load and the tiles' for every map cell.
struct FieldKey {
    // Both views borrow their characters: in the index from the literals of the tables, in a
    // lookup from the caller's strings, which need to last only for the call to find.
    std::string_view type;
    std::string_view field;
    // Both parts count, because names such as "name", "width" and "tiles" occur under several
    // types with different rules.
    bool operator==(const FieldKey& other) const { return type == other.type && field == other.field; }
};

struct FieldKeyHash {
    size_t operator()(const FieldKey& key) const
    {
        const std::hash<std::string_view> hash;
        // The factor makes the order of the two names matter; a plain sum would give a pair and
        // its reverse the same hash. Overflow wraps, as size_t is unsigned, and a collision only
        // costs time, since operator== decides.
        return hash(key.type) * 31 + hash(key.field);
    }
};

using FieldIndex = std::unordered_map<FieldKey, const SchemaField*, FieldKeyHash>;

// Calls the three table functions, so their statics are complete before the index is and outlive
// it at exit. None of the table builders may look up a field in turn, or the index would be
// entered while it is being built.
FieldIndex buildIndex()
{
    FieldIndex index;
    const auto add = [&index](const SchemaType& type) {
        // The loop variable must stay a reference: its address is stored, and the address of a
        // copy would dangle after the step.
        for (const SchemaField& field : type.fields)
            index.emplace(FieldKey{type.type, field.name}, &field);
    };
    for (const SchemaType& type : schemaTypes())
        add(type);
    // The two record types stand outside schemaTypes. Without these calls readLimit would return
    // nullptr for their fields, and their numbers would be left unlimited.
    add(mapRecordSchema());
    add(biomeRecordSchema());
    return index;
}

const FieldIndex& fieldIndex()
{
    // Built at the first lookup and shared by all later ones. The language guarantees a single
    // initialisation even if two threads arrive together.
    static const FieldIndex index = buildIndex();
    return index;
}

} // namespace

const std::vector<SchemaType>& schemaTypes()
{
    // Being local to the function, the tables are ready whenever they are first asked for, even by
    // the initialiser of a global in another file. The vectors must not change afterwards, because
    // the index points at their elements.
    static const std::vector<SchemaType> types = buildTypes();
    return types;
}

const SchemaType& mapRecordSchema()
{
    static const SchemaType record = buildMapRecord();
    return record;
}

const SchemaType& biomeRecordSchema()
{
    // The weight here is a whole number from 0 to 1e9, while the biome's own weight may be
    // negative or fractional. The type names "biome.tiles" and "biome" keep the two rules apart.
    static const SchemaType record = {
        "biome.tiles", "biome record", {number("type", anyInt), number("weight", ints(0, 1e9)), number("backtype", anyInt)}};
    return record;
}

const SchemaType* schemaType(const std::string& type)
{
    // A plain search is enough for so few types. The comparison is of the text, not of pointers,
    // and is case-sensitive.
    for (const SchemaType& known : schemaTypes())
        if (type == known.type)
            return &known;
    return nullptr;
}

// Only the name of the given type is used; its own field list is not searched. The result points
// into the static tables, so it does not depend on the lifetime of the argument.
const SchemaField* schemaField(const SchemaType& type, const std::string& name)
{
    const FieldIndex& index = fieldIndex();
    const auto found = index.find(FieldKey{type.type, name});
    return found != index.end() ? found->second : nullptr;
}

const SchemaField* schemaField(const std::string& type, const std::string& name)
{
    const FieldIndex& index = fieldIndex();
    const auto found = index.find(FieldKey{type, name});
    return found != index.end() ? found->second : nullptr;
}

// The result is dereferenced at once, so the key must be a field of "general". A text field such
// as images_path would give the default rule of 0 to 0.
const NumberRule& settingRule(const std::string& key)
{
    return schemaField("general", key)->number;
}

// Copies the names into strings of their own, in table order.
std::vector<std::string> fieldNames(const SchemaType& type)
{
    std::vector<std::string> names;
    for (const SchemaField& field : type.fields)
        names.push_back(field.name);
    return names;
}

const NumberRule* readLimit(const std::string& type, const std::string& field)
{
    // The kind is tested before the rule, because a text field's default rule also says
    // nearestBound. "hp" of "entity" gives its rule of -1e9 to 1e9; "map_tile_size" of "general"
    // and "fontsize" of "widget" give nullptr, as other code deals with their outside values.
    const SchemaField* known = schemaField(type, field);
    return known && known->kind == FieldKind::Number && known->number.outside == Outside::nearestBound
               ? &known->number
               : nullptr;
}

double limitedNumber(const NumberRule& rule, double value)
{
    // NaN has to be caught first: its comparisons are false, so std::max and std::min would pass
    // it through unchanged.
    if (std::isnan(value))
        return rule.instead;
    // For a passability of 0 to 100, 250 becomes 100 and -3 becomes 0. Infinities end at the
    // bounds as well.
    return std::min(std::max(value, rule.low), rule.high);
}

// The range is applied before the conversion, since turning a double too large for an int into one
// is undefined in C++. With pixelSize, 1e12 reaches configInt as 32767.
int limitedInt(const NumberRule& rule, double value)
{
    return configInt(limitedNumber(rule, value));
}

bool withinRange(const NumberRule& rule, double value)
{
    // Written so that NaN fails every comparison and so the check.
    if (!(value >= rule.low && value <= rule.high))
        return false;
    int exponent = 0;
    // frexp splits the value into a fraction and a power of two, and the fraction is exactly 0.5
    // only for powers of two: 64 is 0.5 * 2^7, but 96 is 0.75 * 2^7. Zero and negative numbers
    // fail too. The exponent itself is not needed.
    return !rule.powerOfTwo || std::frexp(value, &exponent) == 0.5;
}

std::string rangeText(const NumberRule& rule)
{
    // Only NaN and the infinities lie outside such a range, so naming its bounds would tell the
    // reader nothing. The pixelSize rule gives "outside 0 to 32767".
    if (rule.low <= -DBL_MAX && rule.high >= DBL_MAX)
        return "not a finite number";
    return "outside " + numberText(rule.low) + " to " + numberText(rule.high);
}

std::string numberText(double value)
{
    char text[40];
    // Below 1e15 a double holds whole numbers exactly, and the digits fit the buffer with room to
    // spare. %g alone would shorten 1048576 to 1.04858e+06. Infinity equals its own trunc, hence
    // the isfinite test; it goes to %g with the fractions.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}
