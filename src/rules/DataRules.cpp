/*
 * Runs the config checks one after another into one Report and turns what the config library
 * refused into findings as well. checkConfigs shares one CheckData among its checks, so an image
 * one of them looked up is at hand for the next. reportNoSettings and reportRefusals ask the
 * library through LuaScript instead and write to the report directly.
 */
#include "rules/DataRules.h"

#include "config/LuaScript.h"
#include "core/DirectoryListing.h"
#include "rules/CheckData.h"

#include <algorithm>

#include <cstdlib>

namespace {

// A refused file or entry, as the config library printed it: "path" and
// " failed: path:2: '=' expected near 'x'" or ": skipped tiles 2: ...", with
// the keys of a skipped entry (type, name), which give its line.
void reportRefusal(Report& report, const std::string& path, const std::string& text,
                   const std::vector<std::string>& keys)
{
    const std::string failed = " failed: " + path + ":";
    int line = keys.empty() ? 1 : report.lineIn(path, keys);
    // Drops the lead-in: two characters of ": skipped ...", one of " failed: ...".
    std::string message = text.substr(text.compare(0, 2, ": ") == 0 ? 2 : 1);
    if (text.compare(0, failed.size(), failed) == 0) {
        char* end = nullptr;
        const long number = std::strtol(text.c_str() + failed.size(), &end, 10);
        // For " failed: a.lua:2: '=' expected" strtol reads 2 and stops at the colon, and the
        // message becomes "'=' expected". Without digits and a colon there, the line from the
        // keys, or 1, stays.
        if (end != text.c_str() + failed.size() && *end == ':') {
            line = static_cast<int>(number);
            message = std::string(end + 1).substr(1);
        }
    }
    const bool whole = text.compare(0, 8, " failed:") == 0 || text.compare(0, 9, " refused:") == 0;
    report.at(path, line, message + (whole ? "; the game takes nothing from this file." : "; the game skips it."));
}

} // namespace

void checkConfigs(Report& report)
{
    CheckData data(report);
    checkFields(data);
    checkSettings(data);
    checkBindings(data);
    checkTiles(data);
    checkRegion(data);
    checkTerrain(data);
    checkRegionCells(data);
    checkUnits(data);
    checkWidgets(data);
    checkSounds(data);
}

bool reportNoSettings(Report& report)
{
    std::vector<std::string> names;
    LuaScript::instance()->getSubconfigsList("general", &names);
    if (std::find(names.begin(), names.end(), "general") != names.end())
        return false;
    const std::string folder = LuaScript::configsDirectory();
    report.at(folder, 0,
              DirectoryListing().open(folder)
                  ? "no config `general` of type `general`; the game has no settings and ends at once."
                  : "the folder cannot be read; the game ends at once.");
    return true;
}

void reportRefusals(Report& report)
{
    std::vector<std::string> refusals;
    LuaScript::instance()->callFunction("getReports", nullptr, 0, &refusals);
    // Four strings make one refusal: path, text and two keys, where an empty key ends the list. An
    // incomplete group at the end is left out.
    for (size_t i = 0; i + 3 < refusals.size(); i += 4) {
        std::vector<std::string> keys;
        for (size_t k = i + 2; k < i + 4 && !refusals[k].empty(); ++k)
            keys.push_back(refusals[k]);
        reportRefusal(report, refusals[i], refusals[i + 1], keys);
    }
}
