#pragma once

// File helpers shared by the unit and the end-to-end tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

// A new empty folder under the system's temporary folder; empty on failure.
inline std::string makeScratchFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Writes a file, making the folders its path needs.
inline bool writeFile(const std::string& path, const std::string& content)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out << content;
    return out.good();
}

// The content of a file; empty when it cannot be read.
inline std::string fileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
}

// The content of a file of the source tree, relative to the repository root;
// false when it cannot be read.
inline bool readSourceFile(const std::string& relativePath, std::string* content)
{
    std::ifstream in(std::string(PELLAMORE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    *content = read.str();
    return static_cast<bool>(in);
}

} // namespace testfiles
