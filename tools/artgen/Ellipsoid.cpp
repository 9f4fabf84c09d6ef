/*
 * Intersects rays with an ellipsoid by measuring them in units of its half-axes, which turns it
 * into a unit sphere. The half-axes must be perpendicular and none may have zero length, since
 * their squared lengths are divided by.
 */
#include "Ellipsoid.h"

Ellipsoid::Ellipsoid(Vec3 centre, Vec3 a, Vec3 b, Vec3 c) : centre(centre), axes{a, b, c} {}

std::optional<Hit> Ellipsoid::hit(const Ray& ray) const
{
    // In the ellipsoid's own coordinates, where it is the unit sphere.
    const Vec3 offset = ray.origin - centre;
    float start[3];
    float step[3];
    float inverse[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = 1 / dot(axes[i], axes[i]);
        start[i] = dot(offset, axes[i]) * inverse[i];
        step[i] = dot(ray.direction, axes[i]) * inverse[i];
    }
    // The converted direction is no longer of unit length, so a stays in the quadratic and the
    // distance found still counts along the original ray.
    const float a = step[0] * step[0] + step[1] * step[1] + step[2] * step[2];
    const float b = start[0] * step[0] + start[1] * step[1] + start[2] * step[2];
    const float c = start[0] * start[0] + start[1] * start[1] + start[2] * start[2] - 1;
    const float discriminant = b * b - a * c;
    if (discriminant < 0)
        return std::nullopt;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    if (distance < 0)
        return std::nullopt;
    Vec3 gradient;
    // The normal follows the gradient of the sphere equation; the second division by the squared
    // length tilts it toward the short axes.
    for (int i = 0; i < 3; ++i)
        gradient = gradient + axes[i] * ((start[i] + step[i] * distance) * inverse[i]);
    return Hit{distance, normalised(gradient)};
}

Span Ellipsoid::span(Vec3 axis) const
{
    float squares = 0;
    for (const Vec3& half : axes)
        squares += dot(half, axis) * dot(half, axis);
    // Perpendicular half-axes combine as a root of squares: projections of 3, 4 and 0 reach 5
    // either side of the centre.
    const float reach = std::sqrt(squares);
    const float middle = dot(centre, axis);
    return {middle - reach, middle + reach};
}
