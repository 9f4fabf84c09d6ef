#pragma once

#include <string>
#include <vector>

// What the game takes for a field: a number (or a text holding one), a text
// (or a number), true or false, a table, or a colour (a list of red, green
// and blue; a blood colour may give a grey as a list of one number).
enum class FieldKind { Number, Text, Boolean, Table, Colour };

struct KnownField {
    const char* name;
    FieldKind kind;
    // Widgets read some fields only from this widget type up (1 picture,
    // 2 text, 3 bar); 0 for every other field.
    int fromWidgetType;
};

// A config type the game reads, the word for one of its configs in a
// finding, and the fields the game's readers ask for. These lists follow the
// readers in config/, input/, world/, units/ and interface/; a field added
// there belongs here too, or the checker calls it unknown.
struct KnownType {
    const char* type;
    const char* singular;
    std::vector<KnownField> fields;
};

const std::vector<KnownType>& knownTypes();
const KnownType* knownType(const std::string& type);
const KnownField* knownField(const KnownType& type, const std::string& name);
std::vector<std::string> fieldNames(const KnownType& type);
