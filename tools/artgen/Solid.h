#pragma once

#include "Vec3.h"

#include <optional>

// A line of sight: from origin along direction, which has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// Where a ray first meets a solid: the distance along the ray and the
// outward surface normal there (unit length).
struct Hit {
    float distance;
    Vec3 normal;
};

// The stretch of an axis that a solid's shadow on it covers.
struct Span {
    float low;
    float high;
};

// A closed shape that the figures are built of.
class Solid {
public:
    virtual ~Solid() = default;
    // The first point in front of the ray's origin where it enters the solid.
    virtual std::optional<Hit> hit(const Ray& ray) const = 0;
    // The solid projected onto a unit axis.
    virtual Span span(Vec3 axis) const = 0;
};
