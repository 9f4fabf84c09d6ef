#include "GameFolder.h"

#include "PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const minimalGeneralConfig = R"(general = {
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
    },
}
)";

const char* const silentInitScript = "-- Starts nothing and prints nothing.\n";

void makeParents(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

} // namespace

GameFolder::GameFolder()
{
    char pattern[] = "/tmp/pellamore-e2e-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr) << "cannot make a scratch folder";
    root = made ? made : "/nonexistent";
}

GameFolder::~GameFolder()
{
    const std::string command = "rm -rf '" + root + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void GameFolder::writeMinimalGame() const
{
    copyFromSource("data/scripts/configs.lua");
    write("data/defs/general.config", minimalGeneralConfig);
    write("data/scripts/init.lua", silentInitScript);
    writeImage("data/images/default.png", 64, 64);
}

std::string GameFolder::full(const std::string& relativePath) const
{
    return root + "/" + relativePath;
}

void GameFolder::write(const std::string& relativePath, const std::string& content) const
{
    makeParents(full(relativePath));
    std::ofstream out(full(relativePath), std::ios::binary);
    out << content;
    EXPECT_TRUE(out.good()) << "cannot write " << relativePath;
}

void GameFolder::writeImage(const std::string& relativePath, int width, int height,
                            const std::array<unsigned char, 3>& colour) const
{
    makeParents(full(relativePath));
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), colour.begin(), colour.end());
    EXPECT_TRUE(writePng(full(relativePath), width, height, 3, pixels.data())) << relativePath;
}

void GameFolder::copyFromSource(const std::string& relativePath) const
{
    std::ifstream in(std::string(PELLAMORE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    ASSERT_TRUE(in) << "missing in the source tree: " << relativePath;
    std::stringstream content;
    content << in.rdbuf();
    write(relativePath, content.str());
}

void GameFolder::link(const std::string& relativePath, const std::string& target) const
{
    makeParents(full(relativePath));
    EXPECT_EQ(symlink(target.c_str(), full(relativePath).c_str()), 0) << relativePath;
}

void GameFolder::remove(const std::string& relativePath) const
{
    EXPECT_EQ(std::remove(full(relativePath).c_str()), 0) << "cannot remove " << relativePath;
}

bool GameFolder::exists(const std::string& relativePath) const
{
    struct stat info;
    return stat(full(relativePath).c_str(), &info) == 0;
}
