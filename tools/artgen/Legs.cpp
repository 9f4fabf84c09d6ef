/*
 * Poses one leg: swing moves the foot along the heading and lift raises it, while the hip follows
 * the body's own frame.
 */
#include "Legs.h"

void addLeg(const Rig& body, const Rig& ground, Local hip, int pair, const Stride& stride, const LegShape& shape)
{
    const float forward = hip.forward + shape.step * stride.swing(pair);
    const float height = shape.rise * stride.lift(pair);
    // Raised by the foot's upper half-axis, so a resting foot's sole is at height 0.
    const Local ankle{forward, hip.right, height + shape.foot.up};
    body.limbBetween(body.at(hip), ground.at(ankle), shape.radius, shape.leg);
    ground.blob({forward + shape.foot.forward * 0.35f, hip.right, height + shape.foot.up}, shape.foot,
                shape.footMaterial);
}
