/*
 * A wrong pixel count fails the running test before anything is written. A folder error is
 * ignored, because the write that follows then fails and reports it through both the test and the
 * result.
 */
#include "PngFixture.h"

#include "PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

bool writePng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    static_assert(sizeof(Rgba) == 4, "pixels are written as packed RGBA bytes");
    EXPECT_EQ(pixels.size(), static_cast<size_t>(width * height)) << path;
    if (pixels.size() != static_cast<size_t>(width * height))
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const bool written = ::writePng(path, width, height, 4, &pixels.data()->red);
    EXPECT_TRUE(written) << path;
    return written;
}
