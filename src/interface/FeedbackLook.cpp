/*
 * Fills the look of the feedback from its config, field by field. load() first makes sure that the
 * config exists, then reads through the small helpers, which fix the config's name and type.
 * Colours come in two kinds: one that keeps its default when the field is unusable, and one that
 * becomes empty, so that the part is not drawn.
 */
#include "interface/FeedbackLook.h"

#include "config/LuaScript.h"
#include "graphics/ConfigColor.h"
#include "interface/FontSize.h"

#include <algorithm>
#include <vector>

namespace {

const char* const configName = "game";
const char* const configType = "feedback";

template <typename T>
void read(const char* field, T* out)
{
    LuaScript::instance()->get(field, configName, configType, out);
}

// None when the field gives fewer than three components.
std::optional<Color> readColour(const char* field)
{
    std::vector<int> colour;
    read(field, &colour);
    limitConfigColor(&colour, configName, field);
    // Two components such as {255, 0} give no colour; a fourth is ignored, as the alpha is 255
    // here.
    if (colour.size() < 3)
        return std::nullopt;
    return Color{colour[0], colour[1], colour[2], 255};
}

void readColour(const char* field, Color* out)
{
    // Without a usable colour the target keeps what it held.
    if (const std::optional<Color> colour = readColour(field))
        *out = *colour;
}

} // namespace

bool FeedbackLook::load()
{
    std::vector<std::string> names;
    LuaScript::instance()->getSubconfigsList(configType, &names);
    if (std::find(names.begin(), names.end(), configName) == names.end())
        return false;
    const std::string owner = std::string("Feedback ") + configName;
    read("font", &font);
    read("fontsize", &fontSize);
    // A size out of range becomes 0, and the message names the owner "Feedback game".
    fontSize = usableFontSize(fontSize, owner);
    read("levelfontsize", &levelFontSize);
    levelFontSize = usableFontSize(levelFontSize, owner);
    readColour("hitcolor", &hitColor);
    readColour("hurtcolor", &hurtColor);
    readColour("misscolor", &missColor);
    readColour("levelcolor", &levelColor);
    shadowColor = readColour("shadowcolor");
    read("textshow", &textShow);
    read("textrise", &textRise);
    read("barwidth", &barWidth);
    read("barheight", &barHeight);
    readColour("barcolor", &barColor);
    barBackColor = readColour("barbackcolor");
    read("barshow", &barShow);
    read("fade", &fade);
    read("bary", &barY);
    read("depth", &depth);
    return true;
}
