#pragma once

#include "interface/FeedbackLook.h"
#include "world/WorldEvents.h"

#include <string>
#include <vector>

struct Sprite;
class Unit;

// The fight shown where it happens: a health bar over a unit that was hurt,
// a number that floats up from the victim of each hit, "miss" over the
// player's creature when its attack finds nothing, and each level a unit
// reaches. It hears of them as world events and holds the units by id,
// looking each up again at every update: a unit that goes takes its bar with
// it, while its texts stay where it last stood until their time is up. It
// shows nothing of what happens outside the window, and nothing at all
// without its look.
class UnitFeedback : public WorldListener {
public:
    UnitFeedback() = default;
    ~UnitFeedback() override;
    UnitFeedback(const UnitFeedback&) = delete;
    UnitFeedback& operator=(const UnitFeedback&) = delete;

    // Reads the look (FeedbackLook); without its config nothing is shown.
    void load();
    void onWorldEvent(const WorldEvent& event) override;
    // Ages what is shown, lets go of what has had its time and of the bars
    // of units that are gone, and places the rest over their units.
    void update(int elapsedMs);
    // Takes away everything shown. Text pictures are textures, so this runs
    // while the OpenGL context exists.
    void clear();

    bool active() const { return shown; }

    // What is shown now, oldest first.
    struct ShownText {
        unsigned unit;
        std::string text;
        const Sprite* picture;
    };
    struct ShownBar {
        unsigned unit;
        const Sprite* back; // none without a back colour
        const Sprite* fill;
    };
    std::vector<ShownText> texts() const;
    std::vector<ShownBar> bars() const;

private:
    struct FloatingText {
        unsigned unit;
        std::string text;
        bool levelUp;
        Color colour;
        Sprite* picture;
        Sprite* shadow; // none without a shadow colour
        // The middle of the text's base where it started, over the unit.
        float anchorX;
        float anchorY;
        float lift; // out of the way of later texts
        int age;
    };
    struct HealthBar {
        unsigned unit;
        Sprite* back;
        Sprite* fill;
        int age;
    };

    void showHit(unsigned victim, float amount);
    void showText(unsigned unit, const std::string& text, int fontSize, const Color& colour, bool levelUp);
    // Lifts each text that covers a newer one above it, so that the texts
    // over a unit, or over units side by side, can all be read.
    void stack();
    // The point over the unit's picture where its bar stands.
    void anchorOver(const Unit& unit, float* x, float* y) const;
    void place(FloatingText& text) const;
    void place(HealthBar& bar, Unit& unit) const;
    void destroy(FloatingText& text) const;
    void destroy(HealthBar& bar) const;
    // How far the text stands above where texts start.
    float height(const FloatingText& text) const;
    // From 1 down to 0 over the last `fade` milliseconds of a showing time.
    float opacity(int age, int showTime) const;

    FeedbackLook look;
    bool shown = false;
    std::vector<FloatingText> floating;
    std::vector<HealthBar> healthBars;
};
