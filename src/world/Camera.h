#pragma once

#include "core/Current.h"

// Finds the position of a followed object by its id: false once it is gone.
using PositionLookup = bool (*)(unsigned id, float* x, float* y);

// The view of the world: a free position, or a followed object that it keeps
// in the middle of the window.
//
// The camera holds the followed object's id with the lookup that finds its
// position, and asks again whenever it needs the position. Once the object is
// gone the camera stays where it last stood, exactly as after clearTarget.
class Camera {
public:
    // Corner mode: the position is the window's bottom-left corner.
    // Centred mode: the position is the window's centre.
    enum Mode { corner = 0, centred = 1 };

    // Shifts the view to the camera's position for this frame, then moves the
    // camera onto its target, so a frame shows where the target stood when
    // the previous frame was drawn.
    void apply();
    void moveBy(float dx, float dy);
    void setMode(int newMode);
    // Stops following and returns to corner mode; the position stays.
    void clearTarget();
    // Follows the object with this id in centred mode, starting at once; an
    // id that the lookup does not find only clears the target.
    void setTarget(unsigned id, PositionLookup lookup);
    // The followed id; 0 while the camera is free.
    unsigned targetId() const { return target; }

    // The world position of the window's bottom-left corner.
    float viewLeft() const;
    float viewBottom() const;

    int mode = corner;
    float x = 0;
    float y = 0;
    float offsetX = 0;
    float offsetY = 0;

private:
    // The followed position; false when there is no target or it is gone.
    bool targetPosition(float* targetX, float* targetY) const;

    unsigned target = 0; // 0: no target
    PositionLookup lookup = nullptr;
};

// The view of the current game: free at (0, 0) when the game starts.
inline Camera& camera()
{
    return Current<Camera>::get();
}
