#pragma once

// The view of the world: a free position, or a followed unit that it keeps in
// the middle of the window.
//
// Following a unit: the camera keeps the unit's id with pointers to its
// position fields, and reads those only after finding the unit by its id
// again. Once the unit is gone the camera stays where it last stood, exactly
// as after clearTarget.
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
    // Follows the position fields in centred mode, starting at once.
    void follow(float* positionX, float* positionY);
    // Stops following and returns to corner mode; the position stays.
    void clearTarget();
    // Follows the unit with this id; an id that names no unit only clears the target.
    void setTarget(unsigned unitId);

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

private:
    // Whether the target values may be read: set, and the followed unit still there.
    bool hasTarget() const;
};

extern Camera camera;
