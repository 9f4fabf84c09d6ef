/*
 * Shows hits, misses and new levels over the units as rising texts and health bars. onWorldEvent()
 * turns an event into sprites through showHit() and showText(); update() ages them, moves them
 * with their units and removes them when their time is up. Both place() methods work out position
 * and opacity afresh from age and anchor, so nothing adds up from frame to frame. Units are
 * remembered by id and looked up each time, because one may vanish while its text still shows.
 * load() must come first, as no event is shown without a look.
 */
#include "interface/UnitFeedback.h"

#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "interface/NumberText.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const owner = "Feedback game";

// Within one depth sprites are ordered by position, so each layer has a
// depth of its own: the bar's back, its fill, the texts' shadows, the texts.
constexpr float fillLayer = 0.01f;
constexpr float shadowLayer = 0.02f;
constexpr float textLayer = 0.03f;
// Texts start above the bar: its frame of one pixel and one clear pixel.
constexpr float textGap = 2.0f;

Unit* living(unsigned id)
{
    // A unit marked as deleted counts as gone even while the manager still finds it.
    Unit* unit = unitManager().findUnit(id);
    return unit && !unit->isDeleted() ? unit : nullptr;
}

bool inWindow(float x, float y)
{
    const float left = camera().viewLeft();
    const float bottom = camera().viewBottom();
    return x >= left && x <= left + static_cast<float>(settings.windows_width) && y >= bottom &&
           y <= bottom + static_cast<float>(settings.windows_height);
}

// Adds the elapsed time to an age below its showing time; true once the
// time is up. The age never passes the showing time, so it cannot overflow.
bool timeUp(int* age, int elapsedMs, int showTime)
{
    *age = elapsedMs >= showTime - *age ? showTime : *age + elapsedMs;
    // At age 900 of 1000, 200 ms reach past the 100 left, so the age becomes 1000 and the time is
    // up; 50 ms would give 950. A showing time of 0 ends at the first update.
    return *age >= showTime;
}

bool overlap(const Sprite& a, const Sprite& b)
{
    // Touching edges do not overlap, so stack() can rest one text exactly on another.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void tint(Sprite* sprite, const Color& colour, float opacity)
{
    if (!sprite)
        return;
    *sprite->color = colour;
    // Worked out from the full colour each time, so fading does not multiply up: an alpha of 255
    // at half opacity gives 127.
    sprite->color->alpha = static_cast<int>(static_cast<float>(colour.alpha) * opacity);
}

Sprite* worldRect(Graphics& graphics, float z)
{
    Sprite* sprite = graphics.createRectSprite(0, 0, z, 0, 0);
    // Placed by world coordinates, like the units, and not fixed to the screen.
    sprite->screenFixed = false;
    return sprite;
}

} // namespace

UnitFeedback::~UnitFeedback()
{
    clear();
}

void UnitFeedback::load()
{
    // Sprites of the old look must go before it changes: place() reads the shadow and back colours
    // for each sprite that has such a part, and the new look may lack them.
    clear();
    // A fresh look, so that a field missing now does not keep its value from an earlier load.
    look = FeedbackLook();
    shown = look.load();
}

void UnitFeedback::onWorldEvent(const WorldEvent& event)
{
    // An event out of view is dropped for good, not shown later when the camera gets there.
    if (!shown || !inWindow(event.x, event.y))
        return;
    switch (event.kind) {
    case WorldEventKind::hit:
        // For a hit the struck unit is the event's other one; the texts below go over the event's
        // own unit.
        showHit(event.other, event.amount);
        break;
    case WorldEventKind::attackMissed:
        showText(event.unit, "miss", look.fontSize, look.missColor, false);
        break;
    case WorldEventKind::levelUp:
        showText(event.unit, "Level " + wholeNumber(event.amount) + "!", look.levelFontSize, look.levelColor, true);
        break;
    default:
        break;
    }
}

void UnitFeedback::update(int elapsedMs)
{
    for (auto text = floating.begin(); text != floating.end();) {
        if (timeUp(&text->age, elapsedMs, look.textShow)) {
            destroy(*text);
            // erase() gives the next element, so the iterator moves on by itself just in the other
            // branch.
            text = floating.erase(text);
        } else {
            place(*text);
            ++text;
        }
    }
    for (auto bar = healthBars.begin(); bar != healthBars.end();) {
        Unit* unit = living(bar->unit);
        // A bar goes at once with its unit, whereas a text plays on to its end where the unit last
        // was.
        if (!unit || timeUp(&bar->age, elapsedMs, look.barShow)) {
            destroy(*bar);
            bar = healthBars.erase(bar);
        } else {
            place(*bar, *unit);
            ++bar;
        }
    }
}

void UnitFeedback::clear()
{
    for (FloatingText& text : floating)
        destroy(text);
    floating.clear();
    for (HealthBar& bar : healthBars)
        destroy(bar);
    healthBars.clear();
}

// The listed sprites are still owned here and are gone as soon as their text is removed.
std::vector<UnitFeedback::ShownText> UnitFeedback::texts() const
{
    std::vector<ShownText> list;
    for (const FloatingText& text : floating)
        list.push_back({text.unit, text.text, text.picture});
    return list;
}

std::vector<UnitFeedback::ShownBar> UnitFeedback::bars() const
{
    std::vector<ShownBar> list;
    for (const HealthBar& bar : healthBars)
        list.push_back({bar.unit, bar.back, bar.fill});
    return list;
}

void UnitFeedback::showHit(unsigned victim, float amount)
{
    Unit* unit = living(victim);
    if (!unit)
        return;
    auto bar = std::find_if(healthBars.begin(), healthBars.end(),
                            [victim](const HealthBar& shownBar) { return shownBar.unit == victim; });
    // A unit has one bar at most: a further hit finds it and starts its time again.
    if (bar == healthBars.end()) {
        Graphics& graphics = Graphics::instance();
        Sprite* back = look.barBackColor ? worldRect(graphics, look.depth) : nullptr;
        healthBars.push_back({victim, back, worldRect(graphics, look.depth + fillLayer), 0});
        // Taken anew, because push_back() may have moved the elements.
        bar = healthBars.end() - 1;
    }
    bar->age = 0;
    // Placed at once, or a new bar would stay without size at the origin until the next update.
    place(*bar, *unit);
    // Whole, and a hit too weak to round to 1 still shows as one.
    const bool onPlayer = unitManager().player() == unit;
    showText(victim, wholeNumber(std::max(amount, 1.0f)), look.fontSize, onPlayer ? look.hurtColor : look.hitColor,
             false);
}

void UnitFeedback::showText(unsigned unitId, const std::string& text, int fontSize, const Color& colour,
                            bool levelUp)
{
    const Unit* unit = living(unitId);
    if (!unit)
        return;
    // Of levels reached at once only the last one shows.
    if (levelUp)
        for (auto earlier = floating.begin(); earlier != floating.end(); ++earlier)
            if (earlier->levelUp && earlier->unit == unitId) {
                destroy(*earlier);
                floating.erase(earlier);
                // No second one can exist, as each new level text removes the one before; the
                // iterator is also no longer valid after erase().
                break;
            }
    Graphics& graphics = Graphics::instance();
    const auto textSprite = [&](float layer) {
        Sprite* sprite = worldRect(graphics, look.depth + layer);
        graphics.setSpriteText(sprite, look.font, fontSize, text, true, owner);
        return sprite;
    };
    FloatingText shownText{unitId, text, levelUp, colour, textSprite(textLayer), nullptr, 0, 0, 0, 0};
    if (look.shadowColor)
        shownText.shadow = textSprite(shadowLayer);
    anchorOver(*unit, &shownText.anchorX, &shownText.anchorY);
    floating.push_back(shownText);
    place(floating.back());
    // Comes after the new text is placed at the end of the list: stack() takes list order for age
    // and compares real positions.
    stack();
}

void UnitFeedback::stack()
{
    if (floating.size() < 2)
        return;
    // Runs from the last but one down to the first. The newest text keeps its place, and each
    // older one is lifted over texts that are already settled.
    for (std::size_t i = floating.size() - 1; i-- > 0;) {
        FloatingText& earlier = floating[i];
        // Once above a newer text it stays above it, so this ends.
        for (bool lifted = true; lifted;) {
            // Each lift calls for another pass, since the text may now cover one that was checked
            // before.
            lifted = false;
            for (std::size_t j = i + 1; j < floating.size(); ++j) {
                const Sprite& newer = *floating[j].picture;
                if (overlap(*earlier.picture, newer)) {
                    // With the newer text at 100 and 12 high, an earlier one at 105 is lifted by 7
                    // to 112. The lift is stored, so later calls of place() keep it.
                    earlier.lift += newer.y + newer.height - earlier.picture->y;
                    place(earlier);
                    lifted = true;
                }
            }
        }
    }
}

// The anchor is the bar's bottom edge: a unit at y 100 with a sheet height of 64, scale 1 and barY
// 4 gives 100 + 32 + 4 = 136.
void UnitFeedback::anchorOver(const Unit& unit, float* x, float* y) const
{
    *x = unit.x;
    *y = unit.y + unit.unitScale() * static_cast<float>(unit.sheet().height) / 2.0f + look.barY;
}

void UnitFeedback::place(FloatingText& text) const
{
    // Once the unit is gone the last anchor stays in use.
    if (const Unit* unit = living(text.unit))
        anchorOver(*unit, &text.anchorX, &text.anchorY);
    // On whole pixels: a text between two would be smeared by the filter.
    const float left = std::floor(text.anchorX - text.picture->width / 2.0f);
    // An anchor of 136, a bar 5 high, the gap of 2 and a height of 10.5 make 153.5, so the text
    // stands at 153.
    const float bottom = std::floor(text.anchorY + static_cast<float>(look.barHeight) + textGap + height(text));
    const float opaque = opacity(text.age, look.textShow);
    text.picture->setPosition(left, bottom, text.picture->quad.z);
    tint(text.picture, text.colour, opaque);
    if (text.shadow) {
        text.shadow->setPosition(left + 1, bottom - 1, text.shadow->quad.z);
        tint(text.shadow, *look.shadowColor, opaque);
    }
}

void UnitFeedback::place(HealthBar& bar, Unit& unit) const
{
    float x = 0;
    float y = 0;
    anchorOver(unit, &x, &y);
    const float left = std::floor(x - static_cast<float>(look.barWidth) / 2.0f);
    const float bottom = std::floor(y);
    const float opaque = opacity(bar.age, look.barShow);
    if (bar.back) {
        // One pixel out on each side makes the frame: a bar 40 wide has a back 42 wide, starting
        // one pixel further left.
        bar.back->setPosition(left - 1, bottom - 1, bar.back->quad.z);
        bar.back->setSize(static_cast<float>(look.barWidth + 2), static_cast<float>(look.barHeight + 2));
        tint(bar.back, *look.barBackColor, opaque);
    }
    // Read at each placing, so the bar also follows changes between hits. A maximum of 0 is not
    // divided by and shows an empty bar; 150 of 120 shows a full one.
    const float hpmax = unit.param(Param::hpmax);
    const float share = hpmax > 0 ? unit.param(Param::hp) / hpmax : 0;
    const float filled = share > 0 ? std::min(share, 1.0f) : 0;
    bar.fill->setPosition(left, bottom, bar.fill->quad.z);
    bar.fill->setSize(static_cast<float>(look.barWidth) * filled, static_cast<float>(look.barHeight));
    tint(bar.fill, look.barColor, opaque);
}

// The pointers are not cleared, so the text must leave the list right afterwards.
void UnitFeedback::destroy(FloatingText& text) const
{
    Graphics::instance().destroyTextSprite(text.picture);
    Graphics::instance().destroyTextSprite(text.shadow);
}

void UnitFeedback::destroy(HealthBar& bar) const
{
    Graphics::instance().destroySprite(bar.back);
    Graphics::instance().destroySprite(bar.fill);
    bar.back = nullptr;
    bar.fill = nullptr;
}

float UnitFeedback::height(const FloatingText& text) const
{
    // Avoids dividing by a showing time of 0.
    if (look.textShow <= 0)
        return text.lift;
    // With a rise of 30, an age of 500 of 1000 and a lift of 7 the height is 15 + 7 = 22.
    return look.textRise * static_cast<float>(text.age) / static_cast<float>(look.textShow) + text.lift;
}

float UnitFeedback::opacity(int age, int showTime) const
{
    // For a showing time of 1000 and a fade of 300, a thing is opaque up to age 700; at 850, 150
    // are left and the opacity is 0.5.
    const int left = showTime - age;
    if (look.fade <= 0 || left >= look.fade)
        return 1.0f;
    return std::max(static_cast<float>(left) / static_cast<float>(look.fade), 0.0f);
}
