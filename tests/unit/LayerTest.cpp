// The folders of src/ form layers: a folder may include only folders that
// come before it in the order the README gives. The order is read from the
// README's line that starts with "Layers", so the two cannot drift apart.

#include "Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> layerOrder()
{
    std::string readme;
    if (!testfiles::readSourceFile("README.md", &readme))
        return {};
    const std::regex line("(^|\n)- Layers[^\n]*");
    std::smatch found;
    if (!std::regex_search(readme, found, line))
        return {};
    // Folder names stand in backquotes; what a folder holds is said in brackets.
    const std::string text = std::regex_replace(found.str(), std::regex("\\([^)]*\\)"), "");
    std::vector<std::string> order;
    const std::regex name("`([a-z]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
        order.push_back((*it)[1]);
    return order;
}

TEST(Layers, EveryFolderIncludesOnlyFoldersBeforeIt)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> order = layerOrder();
    ASSERT_FALSE(order.empty()) << "README.md has no line starting with \"- Layers\"";
    const fs::path src = fs::path(PELLAMORE_SOURCE_DIR) / "src";

    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(src))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, std::set<std::string>(order.begin(), order.end()))
        << "the README's layers and the folders of src/ differ";

    const auto rank = [&](const std::string& folder) {
        return std::find(order.begin(), order.end(), folder) - order.begin();
    };
    const std::regex include(R"(^\s*#\s*include\s+"([^"/]+)/[^"]+")");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file())
            continue;
        const std::string folder = fs::relative(entry.path(), src).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include) || !folders.count(match[1]))
                continue;
            EXPECT_LE(rank(match[1]), rank(folder))
                << fs::relative(entry.path(), src).string() << ":" << number << ": " << line << " reaches up from "
                << folder << " to " << match[1];
        }
    }
}

} // namespace
