#pragma once

#include <functional>
#include <string>

struct Sprite;

// The world's clock: advances the hour with the update steps, darkens the
// window at night with a black overlay, names the part of the day and
// announces each new day once per night. What a new day and a new name mean
// to the rest of the game is given to start by the game.
class DayTime {
public:
    using NewDay = std::function<void()>;
    using ShowName = std::function<void(const std::string&)>;

    // The parts of the day, from midnight on, and the names they are shown
    // and told by.
    enum Part { midnight, night, dawn, morning, noon, afternoon, evening, twilight };
    static constexpr const char* partNames[] = {"Midnight", "Night",     "Dawn",    "Morning",
                                                "Noon",     "Afternoon", "Evening", "Twilight"};

    DayTime() = default;
    ~DayTime();
    DayTime(const DayTime&) = delete;
    DayTime& operator=(const DayTime&) = delete;

    // Makes the overlay; either callback may be empty.
    void start(NewDay newDay, ShowName showName);
    void update(const int* elapsedMs);
    // Gives the overlay the opacity the last update worked out.
    void draw();

    float currentHour() const { return hour; }
    int currentShade() const { return shade; }
    const std::string& partName() const { return name; }
    const Sprite* overlay() const { return shadeSprite; }

private:
    NewDay announceNewDay;
    ShowName showPartName;
    float hour = 10.0f;
    bool newDayDone = false;
    Sprite* shadeSprite = nullptr;
    int shade = 0;
    int shownShade = -1;
    std::string name;
    // The part last told to the world's listener.
    std::string toldName;
};
