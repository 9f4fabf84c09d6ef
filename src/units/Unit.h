#pragma once

#include "config/LuaScript.h"
#include "units/AnimationRecord.h"
#include "units/ParamTable.h"

#include <memory>
#include <string>

struct Sprite;

// Every object in the world. Its numeric state lives in named float
// parameters; its definition is the config `name` of the config type `kind`.
// Units are made and destroyed only by the unit manager; anything outside it
// that needs a unit later keeps the unit's id and looks it up again.
class Unit {
public:
    Unit() = default;
    virtual ~Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // Marks the unit deleted when it is more than 2000 pixels from the player.
    virtual void update(const int* elapsedMs);
    virtual void onNewDay() {}
    virtual void setDirection(short /*axis*/, int /*value*/) {}
    virtual void move(int /*dx*/, int /*dy*/, const int* /*elapsedMs*/) {}
    // Takes the id and the definition chosen by "meeting" among the configs
    // of the unit's kind.
    virtual bool load(unsigned newId);
    // Reads what the definition gives and the unit's life does not change:
    // its sheet and, in the kinds that have them, its walking frames and
    // fixed values (speed, damage, ...). Load runs it; a reload of the data
    // runs it again on a living unit.
    virtual void readDefinition();
    virtual bool loadAnimation() { return true; }
    virtual bool isEdible() const { return false; }
    virtual void takeDamage(float /*amount*/) {}

    float distanceTo(const Unit* other) const;

    // The stored value, created as 0 when absent; it never moves while the unit lives.
    float& param(std::string_view paramName) { return params.get(paramName); }
    float& param(Param paramName) { return params.get(paramName); }
    // The stored value, or none when the unit has no parameter of that name.
    float* findParam(std::string_view paramName) { return params.find(paramName); }
    float* findParam(Param paramName) { return params.find(paramName); }
    void setParam(std::string_view paramName, float value) { params.get(paramName) = value; }
    void setParam(Param paramName, float value) { params.get(paramName) = value; }
    void addToParam(std::string_view paramName, float value) { params.get(paramName) += value; }
    void addToParam(Param paramName, float value) { params.get(paramName) += value; }

    // Sizes the sprite to s times the frame size.
    void setScale(float s);
    // Makes sprite the unit's world sprite, centred on the unit; false for none.
    bool attachSprite(Sprite* newSprite);
    void setKind(int code);
    void placeAt(float newX, float newY);
    void markDeleted() { deleted = true; }
    bool isDeleted() const { return deleted; }

    unsigned unitId() const { return id; }
    const std::string& unitName() const { return name; }
    const std::string& unitKind() const { return kind; }
    int unitTypeCode() const { return typeCode; }
    int currentFrame() const { return frame; }
    void setFrame(int newFrame) { frame = newFrame; }
    float unitScale() const { return scale; }
    Sprite* unitSprite() const { return sprite; }
    // The sheet; an empty record before load.
    const AnimationRecord& sheet() const;

    float x = 0;
    float y = 0;
    float depth = 1.0f;

protected:
    // Reads a field of the unit's definition; absent fields read as 0 or empty.
    template <typename T>
    bool readField(const char* field, T* out) const
    {
        return LuaScript::instance()->get(field, name, kind, out);
    }

    ParamTable params;
    unsigned id = 0;
    std::string name;
    int frame = 0;
    std::string kind;
    int typeCode = 0;
    Sprite* sprite = nullptr; // made and destroyed by the manager
    float scale = 1.0f;
    std::unique_ptr<AnimationRecord> animation;
    bool deleted = false;

private:
    void readAnimation();
};
