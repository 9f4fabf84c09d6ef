#pragma once

// The view of the world: a free position, or a followed unit that it keeps in
// the middle of the window.
//
// Following a unit: the camera reads the unit's position fields through the
// pointers given to setTarget, together with the unit's id. It never holds
// the unit itself. The unit manager calls unitRemoved(id) where it destroys a
// unit; when that id is the followed one, the camera lets go of the pointers
// and stays where it last stood, exactly as after clearTarget. unitRemoved
// reads nothing of the unit, so it may run just before or just after the
// unit is destroyed, as long as no frame is drawn in between.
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
    // Follows the position fields in centred mode, starting at once. Holds
    // no unit id, so unitRemoved cannot free it: units go through setTarget.
    void follow(float* positionX, float* positionY);
    // Stops following and returns to corner mode; the position stays.
    void clearTarget();
    // Follows the unit with this id through its position fields. An id of 0
    // or a missing field only clears the target.
    void setTarget(unsigned unitId, float* positionX, float* positionY);
    void unitRemoved(unsigned unitId);

    // The world position of the window's bottom-left corner.
    float viewLeft() const;
    float viewBottom() const;

    int mode = corner;
    float x = 0;
    float y = 0;
    float offsetX = 0;
    float offsetY = 0;
    float* targetX = nullptr;
    float* targetY = nullptr;
    unsigned targetUnit = 0; // 0: no unit
};

extern Camera camera;
