#pragma once

#include <string>
#include <vector>

// The fields the game reads from each config type, with what it takes for
// each: the game's reads limit their numbers by it, and the data checker
// reports what lies outside it. A field the game starts to read belongs here
// too, or the checker calls it unknown.

// What the game takes for a field: a number (or a text holding one), a text
// (or a number), true or false, a table, or a colour (a list of red, green
// and blue; a blood colour may give a grey as a list of one number).
enum class FieldKind { Number, Text, Boolean, Table, Colour };

// What the game does with a number outside its range.
enum class Outside {
    nearestBound, // the reads take the nearer bound, and `instead` for NaN
    shippedValue, // the settings take the shipped value `instead`, with a message
    noText,       // the text widget refuses the font size with a message and shows no text
    neverPicked,  // the config library never picks the config
};

struct NumberRule {
    bool integer = false; // read as an int, truncated toward zero
    double low = 0;
    double high = 0;
    Outside outside = Outside::nearestBound;
    double instead = 0;
    bool powerOfTwo = false;
};

struct SchemaField {
    const char* name;
    FieldKind kind;
    // Widgets read some fields only from this widget type up (1 picture,
    // 2 text, 3 bar); 0 for every other field.
    int fromWidgetType;
    NumberRule number; // for numbers
};

// A config type the game reads and the word for one of its configs in a
// finding. The fields keep the order in which the readers ask for them.
struct SchemaType {
    const char* type;
    const char* singular;
    std::vector<SchemaField> fields;
};

const std::vector<SchemaType>& schemaTypes();
const SchemaType* schemaType(const std::string& type);
const SchemaField* schemaField(const SchemaType& type, const std::string& name);
const SchemaField* schemaField(const std::string& type, const std::string& name);
std::vector<std::string> fieldNames(const SchemaType& type);
// The rule of a numeric general setting; the key must name one.
const NumberRule& settingRule(const std::string& key);
// The fields of one record of a map region's `tiles` list.
const SchemaType& mapRecordSchema();
// The fields of one record of a biome's `tiles` list.
const SchemaType& biomeRecordSchema();

// The rule of a number the reads limit to its range (Outside::nearestBound),
// or nullptr for other fields, which keep what the config gives.
const NumberRule* readLimit(const std::string& type, const std::string& field);
// The number as the game goes on with it: within the range, NaN as `instead`.
double limitedNumber(const NumberRule& rule, double value);
// The same for a field read as an int.
int limitedInt(const NumberRule& rule, double value);
// True when the value lies in range (and is a power of two where the rule
// asks for one); NaN lies outside.
bool withinRange(const NumberRule& rule, double value);
// "outside 0 to 255", or "not a finite number" for a rule of every finite number.
std::string rangeText(const NumberRule& rule);
// A bound or value in a message: whole numbers in full, others as %g gives them.
std::string numberText(double value);
