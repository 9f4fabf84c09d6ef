#pragma once

// Shared set-up of the unit tests: the test window, the settings the units
// read, one sprite sheet and a definitions file of one creature, one plant
// and one corpse, which a test may change or extend before it makes units.
//
// Frame sets outlive a test (they live as long as the graphics object), so a
// test that gives a sheet another geometry does it under a name of its own.

#include "ConfigTestSupport.h"
#include "PngFixture.h"

#include "graphics/Graphics.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The fields of one definition by key, each value as Lua source: "32",
// quoted("ut-sheet.png"), "{ down = { 8, 4 } }".
using Fields = std::map<std::string, std::string>;

inline std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The config state and the test window, for tests that make units of the
// unit manager. No unit outlives its test, and a view that a followed unit
// translated is reset for the next one.
class UnitWindowTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        openTestWindow();
    }

    void TearDown() override
    {
        unitManager().removeAll();
        glLoadIdentity();
        Graphics::instance().translateView(0, 0, 0);
        ConfigTest::TearDown();
    }
};

class UnitFixture : public UnitWindowTest {
protected:
    // The sheet every default definition uses.
    static constexpr int sheetWidth = 128;
    static constexpr int sheetHeight = 64;

    void SetUp() override
    {
        UnitWindowTest::SetUp();
        settings.action_interval = 500;
        settings.windows_width = 800;
        settings.windows_height = 600;
        settings.images_path = folder.path() + "/images/";
        settings.default_image_name = "ut-sheet.png";
        const Rgba white{255, 255, 255, 255};
        ASSERT_TRUE(writePng(settings.images_path + "ut-sheet.png", sheetWidth, sheetHeight,
                             std::vector<Rgba>(sheetWidth * sheetHeight, white)));
        definitions.clear();
        define("entity", "ut-beast",
               {{"width", "32"}, {"height", "16"}, {"imagecols", "2"}, {"imagerows", "3"}, {"hp", "50"},
                {"damage", "10"}, {"speed", "2"}, {"animation", "{ down = { 8, 4 }, left = { 4, 4 } }"}});
        define("plant", "ut-shrub",
               {{"width", "16"}, {"height", "16"}, {"imagecols", "1"}, {"imagerows", "1"}, {"hp", "20"},
                {"nutritive", "2"}});
        define("corpse", "ut-carcass",
               {{"width", "64"}, {"height", "32"}, {"imagecols", "2"}, {"imagerows", "1"}, {"hp", "30"},
                {"nutritive", "3"}});
        loadDefinitions();
    }

    // Adds a definition that new units pick ("meeting" 1), named after itself
    // and drawn from the test sheet; the given fields add to or replace those.
    Fields& define(const std::string& kind, const std::string& name, const Fields& fields)
    {
        Fields& made = definitions[kind][name];
        made = {{"meeting", "1"}, {"name", quoted(name)}, {"image", quoted("ut-sheet.png")}};
        for (const auto& field : fields)
            made[field.first] = field.second;
        return made;
    }

    // A copy of another definition of the kind under a new name.
    Fields& defineLike(const std::string& kind, const std::string& name, const std::string& model)
    {
        Fields fields = definitions[kind][model];
        fields.erase("name");
        return define(kind, name, fields);
    }

    Fields& definition(const std::string& kind, const std::string& name) { return definitions[kind][name]; }

    // Makes name the one entry of its kind that new units pick.
    void pickOnly(const std::string& kind, const std::string& name)
    {
        for (auto& entry : definitions[kind])
            entry.second["meeting"] = entry.first == name ? "1" : "0";
    }

    // Writes the definitions and loads them into the config state; entries
    // loaded before are replaced by name.
    void loadDefinitions()
    {
        std::string text;
        for (const auto& kind : definitions) {
            text += kind.first + " = {\n";
            for (const auto& entry : kind.second) {
                text += "    [" + quoted(entry.first) + "] = {";
                for (const auto& field : entry.second)
                    text += " " + field.first + " = " + field.second + ",";
                text += " },\n";
            }
            text += "}\n";
        }
        folder.write("units.defs", text);
        // The config library reports bad files on standard output.
        const std::string output = printed([] { config()->loadConfig("units.defs"); });
        EXPECT_EQ(output, "") << text;
    }

    // A unit made by the manager; a test failure when it is refused.
    static Unit* make(int typeCode, float x = 0, float y = 0)
    {
        Unit* unit = unitManager().createUnit(typeCode, x, y);
        EXPECT_NE(unit, nullptr) << "type " << typeCode;
        return unit;
    }

    // One update step of the manager.
    static void step(int elapsedMs) { unitManager().update(&elapsedMs); }

    std::map<std::string, std::map<std::string, Fields>> definitions;
};
