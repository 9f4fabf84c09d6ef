/*
 * Collects findings, gives each a file and line, and prints them in order. `about` asks the config
 * library which file a config came from and finds the line in a scan of that file, then passes
 * both to `at`, which stores the finding. `print` sorts and writes what has gathered. The free
 * functions build the ending of a finding about a mistyped name, using edit distance to pick a
 * likely one.
 */
#include "check/Report.h"

#include "config/LuaScript.h"

#include <algorithm>
#include <cctype>

void Report::about(const std::vector<std::string>& keys, const std::string& text)
{
    // Stays empty when there are fewer than two keys, or when the library gives no origin or the
    // call fails; the finding is then kept without a file.
    std::string file;
    if (keys.size() >= 2) {
        const char* args[] = {keys[0].c_str(), keys[1].c_str()};
        LuaScript::instance()->callFunction("getOrigin", args, 2, &file);
    }
    if (file.empty()) {
        at("(no file)", 0, text);
        return;
    }
    // Each file is scanned once, at its first finding, and the result is reused for later ones.
    auto found = scanned.find(file);
    if (found == scanned.end()) {
        found = scanned.emplace(file, SourceLines()).first;
        found->second.scan(file);
    }
    at(file, found->second.lineOf(keys), text);
}

void Report::at(const std::string& file, int line, const std::string& text)
{
    findings.push_back({file, line, text});
}

bool Report::print(std::FILE* out) const
{
    std::vector<Finding> sorted = findings;
    // The stable sort keeps findings on the same line in the order they were made.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    for (const Finding& finding : sorted)
        std::fprintf(out, "%s:%d: %s\n", finding.file.c_str(), finding.line, finding.text.c_str());
    std::fflush(out);
    return findings.empty();
}

namespace {

size_t editDistance(const std::string& a, const std::string& b)
{
    // One row of the distance table is enough: before its update `row[j]` belongs to the previous
    // letter of `a`, and `diagonal` saves the value just overwritten. Swapped letters cost two, so
    // `widht` is 2 from `width`.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string nearestName(const std::string& name, const std::vector<std::string>& names)
{
    // Close: at most a third of the name changed, or two letters of a short one.
    size_t best = std::max<size_t>(2, name.size() / 3) + 1;
    std::string nearest;
    for (const std::string& candidate : names) {
        const size_t distance = editDistance(name, candidate);
        // The limit starts one above the largest distance allowed: 3 for a five-letter name, so a
        // distance of 2 passes. A tie keeps the earlier candidate.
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
    // The consequence starts a new sentence here, so it needs a capital. The cast is needed
    // because `toupper` is undefined for negative `char` values.
    consequence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(consequence[0])));
    return "; did you mean `" + nearest + "`? " + consequence;
}
