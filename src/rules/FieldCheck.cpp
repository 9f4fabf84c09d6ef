/*
 * Compares the loaded configs with the schema and reports what the game would ignore, replace or
 * misread. checkFields walks the config types and hands configs of known types to checkConfig,
 * which puts a field through a chain of tests and stops at the first that applies. rangeFinding
 * returns its text instead of reporting it, so the caller chooses the place. The findings name the
 * value the game goes on with, so they have to follow the same conversions as its reads.
 */
#include "rules/CheckData.h"
#include "config/Schema.h"
#include "graphics/ConfigColor.h"

#include <cmath>

namespace {

// What the game reads in place of a value of the wrong type, or nullptr when
// the value is of a type the field takes.
const char* misread(FieldKind kind, const ConfigValue& value)
{
    // A text such as "12" passes as a number and a number passes as a text, since Lua converts
    // both ways; booleans and tables get no conversion.
    switch (kind) {
    case FieldKind::Number:
        return value.numeric ? nullptr : "not a number; the game reads 0";
    case FieldKind::Text:
        return value.type == LUA_TSTRING || value.type == LUA_TNUMBER ? nullptr
                                                                      : "not a text; the game reads the empty text";
    case FieldKind::Boolean:
        return value.type == LUA_TBOOLEAN ? nullptr : "not true or false; the game reads false";
    case FieldKind::Table:
        return value.type == LUA_TTABLE ? nullptr : "not a table; the game reads nothing from it";
    case FieldKind::Colour:
        return value.type == LUA_TTABLE ? nullptr : "not a list of numbers; the game uses no colour";
    }
    return nullptr;
}

// The type a widget is made as: 1 to 3, anything else a plain widget.
int widgetType(const ConfigValue& fields)
{
    // A missing type counts as 0, like one that is no number or lies out of range: 5 gives 0.
    const ConfigValue* value = fields.find("type");
    const int type = value ? value->asInt() : 0;
    return type >= 1 && type <= 3 ? type : 0;
}

// The components of a colour list the game reads: one that is no number
// reads as 0, NaN too, and one outside 0 to 255 is limited to it.
void checkColour(CheckData& data, const std::vector<std::string>& keys, const std::string& what,
                 const ConfigValue& colour)
{
    // Components are looked up by their keys "1", "2" and so on; a missing one gives no finding,
    // and keys past the last component are not looked at.
    for (int i = 1; i <= configColorComponents; ++i) {
        const ConfigValue* component = colour.find(std::to_string(i));
        if (!component)
            continue;
        const std::string about = "component " + std::to_string(i) + " of `" + keys[2] + "` of " + what + " is " +
                                  component->described();
        std::vector<std::string> at = keys;
        at.push_back(std::to_string(i));
        const int read = component->asInt();
        // NaN counts as numeric and reads as 0, which lies within the range, so comparing the int
        // alone would miss it; hence the isnan test in the second branch.
        if (!component->numeric)
            data.report.about(at, about + ", not a number; the game reads 0.");
        else if (std::isnan(component->number) || colorComponent(read) != read)
            data.report.about(at, about + ", outside 0 to 255; the game uses " + std::to_string(colorComponent(read)) +
                                      ".");
    }
}

void checkConfig(CheckData& data, const SchemaType& type, const std::string& name, const ConfigValue& fields)
{
    const std::string what = std::string(type.singular) + " `" + name + "`";
    const int ofWidgetType = std::string(type.type) == "widget" ? widgetType(fields) : 0;
    for (const auto& [key, value] : fields.entries) {
        const std::vector<std::string> keys = {type.type, name, key};
        const SchemaField* field = schemaField(type, key);
        // The order matters: `field` may be used only after the null test, and the type must be
        // right before a range is judged, as rangeFinding says nothing about a value that is no
        // number. A field from type 2 on, set in a widget of type 1, is reported as ignored and
        // its value is not judged.
        if (!field) {
            data.report.about(keys, "`" + key + "`: unknown field of a " + type.singular +
                                        suggestion(key, fieldNames(type), "the game ignores it."));
        } else if (field->fromWidgetType > ofWidgetType) {
            data.report.about(keys, "`" + key + "`: a widget of type " + std::to_string(ofWidgetType) +
                                        " does not read it (from type " + std::to_string(field->fromWidgetType) +
                                        " on); the game ignores it.");
        } else if (const char* instead = misread(field->kind, value)) {
            data.report.about(keys, "`" + key + "` of " + what + " is " + value.described() + ", " + instead + ".");
        } else if (field->kind == FieldKind::Colour) {
            checkColour(data, keys, what, value);
        } else if (field->kind == FieldKind::Number) {
            const std::string outside = rangeFinding(key, what, field->number, value);
            if (!outside.empty())
                data.report.about(keys, outside);
        }
    }
}

// The config types whose game reads only one config, and its name.
const char* onlyConfigRead(const std::string& type)
{
    if (type == "general")
        return "general";
    if (type == "bindings")
        return "game";
    if (type == "feedback")
        return "game";
    if (type == "mapregion")
        return "test";
    if (type == "terrain")
        return "world";
    return nullptr;
}

} // namespace

// Gives an empty string when there is nothing to say: the value is no number, lies within the
// range, or the rule treats outside values in a way other than the two named below.
std::string rangeFinding(const std::string& key, const std::string& what, const NumberRule& rule,
                         const ConfigValue& value)
{
    // The settings' own ranges and the font size have findings of their own.
    if (!value.numeric || withinRange(rule, value.number) ||
        (rule.outside != Outside::nearestBound && rule.outside != Outside::neverPicked))
        return "";
    const std::string given = "`" + key + "` of " + what + " is " + value.described() + ", " + rangeText(rule);
    if (rule.outside == Outside::neverPicked)
        return given + "; the game never picks it.";
    // An integer rule goes through asInt, so that the finding prints the int a typed read gives.
    const double used = rule.integer ? value.asInt(rule) : limitedNumber(rule, value.number);
    return given + "; the game uses " + numberText(used) + ".";
}

void checkFields(CheckData& data)
{
    std::vector<std::string> typeNames;
    for (const SchemaType& type : schemaTypes())
        typeNames.push_back(type.type);
    for (const std::string& typeName : data.types()) {
        const auto& configs = data.configs(typeName);
        if (configs.empty())
            continue;
        const SchemaType* type = schemaType(typeName);
        if (!type) {
            // One finding stands for the whole unknown type, placed at its first config.
            data.report.about({typeName, configs.front().first},
                              "`" + typeName + "`: unknown config type" +
                                  suggestion(typeName, typeNames, "the game ignores its configs."));
            continue;
        }
        const char* only = onlyConfigRead(typeName);
        for (const auto& [name, fields] : configs) {
            // A config under a name the game does not read, such as a `terrain` called `old`, gets
            // this one finding and its fields are not checked.
            if (only && name != only)
                data.report.about({typeName, name}, std::string(type->singular) + " `" + name +
                                                        "` is never read; the game reads only `" + only + "`.");
            else
                checkConfig(data, *type, name, fields);
        }
    }
}
