#pragma once

#include "Solid.h"

// The points within radius of the segment from a to b: a limb.
class Capsule : public Solid {
public:
    Capsule(Vec3 a, Vec3 b, float radius);

    std::optional<Hit> hit(const Ray& ray) const override;
    Span span(Vec3 axis) const override;

private:
    Vec3 a;
    Vec3 b;
    float radius;
};
