// The schema's range rule, and the config reads that apply it.

#include "ConfigTestSupport.h"

#include "config/Schema.h"

#include <cmath>
#include <limits>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Bounds are applied before a number becomes an int, because converting a double that an int can't
// hold is undefined in C++. NaN is nearer to neither bound, so the rule supplies a value of its
// own, 0 in the cases here.
TEST(Schema, NumbersOutsideTheirRangeTakeTheNearerBoundAndNaNItsStatedValue)
{
    const struct {
        const char* type;
        const char* field;
        double given;
        double used;
    } cases[] = {
        {"entity", "speed", 120, 120},
        {"entity", "speed", -55, -55},
        {"entity", "speed", inf, 100000},
        {"entity", "speed", -inf, -100000},
        {"entity", "speed", 1e38, 100000},
        {"entity", "speed", nan, 0},
        {"entity", "hp", 1e6, 1e6},
        {"plant", "hp", -1e300, -1e9},
        {"entity", "imagecols", 4.9, 4},
        {"entity", "imagecols", 2147483647, 4096},
        {"corpse", "width", -1, 0},
        {"tiles", "passability", 0.5, 0.5},
        {"tiles", "passability", -inf, 0},
        {"tiles", "passability", nan, 0},
        {"widget", "x", inf, 1e6},
        {"widget", "type", 1e300, 2147483647},
        {"general", "day_length", -5, 0},
    };
    for (const auto& c : cases) {
        const NumberRule* rule = readLimit(c.type, c.field);
        ASSERT_TRUE(rule) << c.type << " " << c.field;
        // Integer rules also drop the fraction, so 4.9 columns become 4, while passability keeps
        // its 0.5. Both results widen to double without loss, which allows the exact comparison
        // below.
        const double used = rule->integer ? limitedInt(*rule, c.given) : limitedNumber(*rule, c.given);
        EXPECT_EQ(used, c.used) << c.type << " " << c.field << " " << c.given;
    }
    const SchemaField& x = *schemaField(mapRecordSchema(), "x");
    // 2 to the power 31 is one more than the largest 32-bit int; the map record's bound of
    // 1073741824 applies in both directions.
    EXPECT_EQ(limitedInt(x.number, std::ldexp(1.0, 31)), 1 << 30);
    EXPECT_EQ(limitedInt(x.number, -inf), -(1 << 30));
}

// A null from readLimit means that a config read leaves the number alone. The field may still have
// a rule: schemaField finds one for fontsize, with the range 1 to 999.
TEST(Schema, SettingsFontSizesAndWeightsAreLeftToTheirOwnRules)
{
    for (const char* key : {"windows_width", "maximum_frame_rate", "map_tile_size"})
        EXPECT_FALSE(readLimit("general", key)) << key;
    EXPECT_FALSE(readLimit("widget", "fontsize"));
    EXPECT_FALSE(readLimit("entity", "meeting"));
    EXPECT_FALSE(readLimit("entity", "name")) << "a text";
    EXPECT_FALSE(readLimit("test", "speed")) << "a type the game does not read";

    const NumberRule& tileSize = settingRule("map_tile_size");
    EXPECT_TRUE(withinRange(tileSize, 64));
    EXPECT_FALSE(withinRange(tileSize, 48));
    // NaN compares false with every number, so a check that merely looked for values below or
    // above the range would let it pass.
    EXPECT_FALSE(withinRange(tileSize, nan));
    EXPECT_EQ(tileSize.instead, 64);
    EXPECT_EQ(rangeText(schemaField("widget", "fontsize")->number), "outside 1 to 999");
    EXPECT_EQ(rangeText(schemaField("entity", "meeting")->number), "not a finite number");
}

class SchemaReads : public ConfigTest {};

TEST_F(SchemaReads, NumericReadsOfKnownFieldsTakeTheirRange)
{
    // In Lua 1/0 is infinity and 0/0 is NaN. The text "1e39" is beyond what a float can hold, so
    // it has to be limited to 1e9 before it is narrowed.
    folder.write("defs.lua", R"(
entity = { wolf = { speed = 1/0, hp = 0/0, imagecols = 1e300, damage = "1e39", width = 31.9 } }
widget = { w = { x = -1/0, depth = 2^40 } }
general = { general = { windows_width = 1e300, max_spawn = -3 } }
test = { values = { speed = 1/0 } }
)");
    printed([] { config()->loadConfig("defs.lua"); });
    struct Read {
        const char* field;
        const char* name;
        const char* type;
        double expected;
    };
    const Read floats[] = {
        {"speed", "wolf", "entity", 100000},
        {"hp", "wolf", "entity", 0},
        {"damage", "wolf", "entity", 1e9}, // a text holding a number
        {"x", "w", "widget", -1e6},
    };
    for (const Read& c : floats) {
        // No case expects -1, so a read that wrote nothing would show.
        float number = -1;
        EXPECT_TRUE(config()->get(c.field, c.name, c.type, &number)) << c.field;
        EXPECT_EQ(number, static_cast<float>(c.expected)) << c.field;
    }
    const Read ints[] = {
        {"imagecols", "wolf", "entity", 4096},
        {"width", "wolf", "entity", 31},
        {"depth", "w", "widget", 1000000},
        {"max_spawn", "general", "general", 0},
        // Left as given: the settings check this one themselves.
        {"windows_width", "general", "general", 2147483647},
    };
    // 2^40 is limited to 1000000 by the rule for depth. windows_width has no read limit, yet 1e300
    // still arrives as the largest int rather than as an undefined conversion.
    for (const Read& c : ints) {
        int number = -1;
        EXPECT_TRUE(config()->get(c.field, c.name, c.type, &number)) << c.field;
        EXPECT_EQ(number, c.expected) << c.field;
    }
    // A failed read returns false and also overwrites the caller's number with 0, so a default
    // stored there beforehand is lost.
    int missing = -1;
    EXPECT_FALSE(config()->get("height", "wolf", "entity", &missing));
    EXPECT_EQ(missing, 0);
    // The game reads no config of type "test".
    double exact = -1;
    EXPECT_TRUE(config()->get("speed", "values", "test", &exact));
    EXPECT_EQ(exact, inf);
}

} // namespace
