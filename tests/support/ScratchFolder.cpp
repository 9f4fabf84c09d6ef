/*
 * Makes a temporary folder, enters it if asked, fills it for a test and finally removes it,
 * reporting failures through GoogleTest.
 */
#include "ScratchFolder.h"

#include "Files.h"

#include <gtest/gtest.h>

#include <filesystem>

ScratchFolder::ScratchFolder(const std::string& prefix, Entry entry) : root(testfiles::makeScratchFolder(prefix))
{
    EXPECT_FALSE(root.empty()) << "cannot make a scratch folder";
    if (entry == enter && !root.empty()) {
        previous = std::filesystem::current_path().string();
        std::filesystem::current_path(root);
    }
}

ScratchFolder::~ScratchFolder()
{
    // Leave before removing, so that the process does not stay in a deleted working folder.
    if (!previous.empty())
        std::filesystem::current_path(previous);
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ScratchFolder::write(const std::string& relativePath, const std::string& content) const
{
    EXPECT_TRUE(testfiles::writeFile(full(relativePath), content)) << "cannot write " << relativePath;
}

void ScratchFolder::copyFromSource(const std::string& relativePath) const
{
    std::string content;
    // A failed ASSERT returns here, so no empty file is written in place of the missing one.
    ASSERT_TRUE(testfiles::readSourceFile(relativePath, &content)) << "missing in the source tree: " << relativePath;
    write(relativePath, content);
}

void ScratchFolder::makeFolder(const std::string& relativePath) const
{
    std::filesystem::create_directories(full(relativePath));
}
