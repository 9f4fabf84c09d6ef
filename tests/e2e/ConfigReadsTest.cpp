// Every field the real game asks the config library for is one the schema
// knows: the shipped game runs with a config library that wraps the shipped
// one and writes down each type and field it is asked for.
#include "RunningGameTest.h"

#include "config/Schema.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace {

// Writes each type and field once, a tab between them: those of `get`, and
// those of every config `getSubconfigs` hands over whole.
const char* const wrappingLibrary = R"(dofile("data/scripts/shipped.lua")
local log = io.open("reads.txt", "w")
local seen = {}
local function asked(kind, field)
    local pair = tostring(kind) .. "\t" .. tostring(field)
    if not seen[pair] then
        seen[pair] = true
        log:write(pair, "\n")
        log:flush()
    end
end
local shippedGet, shippedSubconfigs = get, getSubconfigs
function get(field, name, kind)
    asked(kind, field)
    return shippedGet(field, name, kind)
end
function getSubconfigs(kind)
    local list = shippedSubconfigs(kind)
    for _, fields in ipairs(list) do
        for field in pairs(fields) do
            asked(kind, field)
        end
    end
    return list
end
)";

std::set<std::pair<std::string, std::string>> readPairs(const std::string& path)
{
    std::set<std::pair<std::string, std::string>> pairs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            pairs.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return pairs;
}

using ConfigReads = RunningGameTest;

TEST_F(ConfigReads, EveryFieldTheShippedGameAsksForIsInTheSchema)
{
    std::filesystem::copy(PELLAMORE_SOURCE_DIR "/data", folder.full("data"), std::filesystem::copy_options::recursive);
    ASSERT_EQ(std::rename(folder.full("data/scripts/configs.lua").c_str(),
                          folder.full("data/scripts/shipped.lua").c_str()),
              0);
    folder.write("data/scripts/configs.lua", wrappingLibrary);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    EXPECT_TRUE(game.keepsRunningFor(3000)) << game.report();

    const auto pairs = readPairs(folder.full("reads.txt"));
    for (const auto& [type, field] : pairs)
        EXPECT_TRUE(schemaField(type, field)) << "`" << field << "` of type `" << type << "`";
    // The wrapper saw the reads of every part of the game.
    for (const auto& expected : {std::pair<std::string, std::string>{"general", "windows_width"},
                                 {"bindings", "keys"},
                                 {"tiles", "offsetx"},
                                 {"tiles", "passability"},
                                 {"mapregion", "tiles"},
                                 {"entity", "speed"},
                                 {"plant", "nutritive"},
                                 {"widget", "fontsize"}})
        EXPECT_TRUE(pairs.count(expected)) << expected.first << " " << expected.second;
}

} // namespace
