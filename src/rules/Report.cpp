/*
 * Collects findings, resolves config keys to a file and line, and words the suggestions for
 * mistyped names. about() looks up the place through the config library and passes it to at(),
 * which callers that know the file and line use directly. Findings are stored in the order they
 * came in; lines() sorts a copy, so printing leaves the report unchanged and more can be added
 * afterwards.
 */
#include "rules/Report.h"

#include "config/LuaScript.h"

#include <algorithm>
#include <cctype>

Report::Place Report::place(const std::vector<std::string>& keys)
{
    // The config library knows the origins of types, names, fields and
    // entries of fields' tables.
    const int depth = static_cast<int>(std::min<size_t>(keys.size(), 4));
    std::string file;
    if (depth >= 2) {
        const char* args[4];
        for (int i = 0; i < depth; ++i)
            args[i] = keys[static_cast<size_t>(i)].c_str();
        LuaScript::instance()->callFunction("getOrigin", args, depth, &file);
    }
    if (file.empty())
        return {"(no file)", 0};
    return {file, lineIn(file, keys)};
}

int Report::lineIn(const std::string& file, const std::vector<std::string>& keys)
{
    // A file is scanned once per report and kept, so later changes to it on disk are not seen by
    // this report.
    auto found = scanned.find(file);
    if (found == scanned.end()) {
        found = scanned.emplace(file, SourceLines()).first;
        found->second.scan(file);
    }
    return found->second.lineOf(keys);
}

void Report::about(const std::vector<std::string>& keys, const std::string& text)
{
    const Place where = place(keys);
    at(where.file, where.line, text);
}

void Report::at(const std::string& file, int line, const std::string& text)
{
    findings.push_back({file, line, text});
}

std::vector<std::string> Report::lines() const
{
    std::vector<Finding> sorted = findings;
    // Stable, so findings on the same line keep the order in which they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    std::vector<std::string> list;
    for (const Finding& finding : sorted)
        list.push_back(finding.file + ":" + std::to_string(finding.line) + ": " + finding.text);
    return list;
}

bool Report::print(std::FILE* out) const
{
    for (const std::string& line : lines())
        std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
    return findings.empty();
}

namespace {

// Edits between two names, a swap of neighbouring letters counting as one:
// the commonest typo ("imgae") should be the nearest.
size_t editDistance(const std::string& a, const std::string& b)
{
    // d[i][j] holds the edits from the first i letters of a to the first j of b.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // For "imgae" and "image", i = j = 4 finds the swapped pair and takes d[2][2] + 1 = 1,
            // where replacing both letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string nearestName(const std::string& name, const std::vector<std::string>& names)
{
    // Close: at most a third of the name changed, or two letters of a short
    // one. Case does not count, so `F12` or `ESC` finds its name at once.
    size_t best = std::max<size_t>(2, name.size() / 3) + 1;
    const std::string lower = lowerCase(name);
    std::string nearest;
    for (const std::string& candidate : names) {
        const size_t distance = editDistance(lower, lowerCase(candidate));
        // With five letters the limit starts at 3, so up to two edits pass; with twelve it starts
        // at 5 and four pass. The strict comparison keeps the earlier of two equally near names.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

std::string suggestion(const std::string& name, const std::vector<std::string>& names, std::string consequence)
{
    const std::string nearest = nearestName(name, names);
    if (nearest.empty())
        return "; " + consequence;
    // Here the consequence starts a sentence of its own after the question mark.
    consequence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(consequence[0])));
    return "; did you mean `" + nearest + "`? " + consequence;
}
