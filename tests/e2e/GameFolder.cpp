/*
 * Fills a test's scratch folder with what a run of the game reads: config, scripts, links and PNG
 * images built pixel by pixel in memory. Paths are relative and go through full(), and images and
 * links get their parent folders made first. A failed image, link or removal is a non-fatal
 * GoogleTest failure, so the test goes on.
 */
#include "GameFolder.h"

#include "Files.h"
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Both tables stay open here, and the last entry ends in a comma, so further settings can follow
// before generalConfigEnd closes them.
const std::string minimalGeneralConfig = R"(general = {
    general = {
        windows_width = 800,
        windows_height = 600,
        maximum_frame_rate = 60,
        minimum_frame_rate = 30,
        images_path = "data/images/",
        default_image_name = "default.png",
        fonts_path = "/usr/share/fonts/truetype/dejavu/",
        scripts_path = "",
        configs_path = "data/defs/",
        widgets_z = 5,
        map_tile_size = 64,
        map_default_tile = 1,
        day_length = 6,
        action_interval = 1000,
        max_spawn = 0,
        max_edibles = 0,
        player_dies = 0,
)";
const char* const generalConfigEnd = "    },\n}\n";

const char* const silentInitScript = "-- Starts nothing and prints nothing.\n";

} // namespace

void GameFolder::writeMinimalGame(const std::string& settings) const
{
    copyFromSource("data/scripts/configs.lua");
    write("data/defs/general.config", minimalGeneralConfig + settings + generalConfigEnd);
    write("data/scripts/init.lua", silentInitScript);
    writeImage("data/images/default.png", 64, 64);
}

void GameFolder::writeImage(const std::string& relativePath, int width, int height,
                            const std::array<unsigned char, 3>& colour) const
{
    std::filesystem::create_directories(std::filesystem::path(full(relativePath)).parent_path());
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), colour.begin(), colour.end());
    EXPECT_TRUE(writePng(full(relativePath), width, height, 3, pixels.data())) << relativePath;
}

void GameFolder::writeTileImage(const std::string& relativePath, int tileSize,
                                const std::array<unsigned char, 3>& colour) const
{
    std::filesystem::create_directories(std::filesystem::path(full(relativePath)).parent_path());
    // For 64 pixels the diamond is 64 wide and 32 tall, centred at y = 48, so it fills rows 32 to
    // 63.
    const double halfWidth = tileSize / 2.0;
    const double halfHeight = tileSize / 4.0;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < tileSize; ++x) {
            // Half a pixel is added to measure from pixel centres. In row 32 of a 64-pixel tile,
            // down is 0.97, so only columns 31 and 32 (across 0.02) are opaque.
            const double across = std::abs(x + 0.5 - halfWidth) / halfWidth;
            const double down = std::abs(y + 0.5 - 3 * halfHeight) / halfHeight;
            const unsigned char alpha = across + down <= 1 ? 255 : 0;
            // Clear pixels keep the colour too, so filtering across the edge mixes in no other.
            pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], alpha});
        }
    EXPECT_TRUE(writePng(full(relativePath), tileSize, tileSize, 4, pixels.data())) << relativePath;
}

void GameFolder::link(const std::string& relativePath, const std::string& target) const
{
    std::filesystem::create_directories(std::filesystem::path(full(relativePath)).parent_path());
    // The target is stored as given: a relative one resolves from the link's own folder.
    EXPECT_EQ(symlink(target.c_str(), full(relativePath).c_str()), 0) << relativePath;
}

void GameFolder::remove(const std::string& relativePath) const
{
    // Given a link, this removes the link and leaves its target.
    EXPECT_EQ(std::remove(full(relativePath).c_str()), 0) << "cannot remove " << relativePath;
}

bool GameFolder::exists(const std::string& relativePath) const
{
    struct stat info;
    // stat follows links, so a dangling link counts as absent.
    return stat(full(relativePath).c_str(), &info) == 0;
}
