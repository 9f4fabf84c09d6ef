#pragma once

#include "Solid.h"

// An ellipsoid given by its centre and three perpendicular half-axes.
class Ellipsoid : public Solid {
public:
    Ellipsoid(Vec3 centre, Vec3 a, Vec3 b, Vec3 c);

    std::optional<Hit> hit(const Ray& ray) const override;
    Span span(Vec3 axis) const override;

private:
    Vec3 centre;
    Vec3 axes[3];
};
