/*
 * Finds where a ray first meets a capsule by trying the cylinder around the axis and then one
 * round end. It relies on unit-length ray directions, and both the distance and the normal come
 * from the nearer root.
 */
#include "Capsule.h"

#include <algorithm>

Capsule::Capsule(Vec3 a, Vec3 b, float radius) : a(a), b(b), radius(radius) {}

std::optional<Hit> Capsule::hit(const Ray& ray) const
{
    const Vec3 axis = b - a;
    const Vec3 offset = ray.origin - a;
    const float axisSquared = dot(axis, axis);
    const float along = dot(axis, ray.direction);
    const float offsetAlong = dot(axis, offset);
    // First the side of the cylinder between the ends.
    const float qa = axisSquared - along * along;
    // The cylinder's quadratic is multiplied through by axisSquared, which avoids a division that
    // would fail when a equals b.
    const float qb = axisSquared * dot(ray.direction, offset) - offsetAlong * along;
    const float qc = axisSquared * dot(offset, offset) - offsetAlong * offsetAlong - radius * radius * axisSquared;
    const float discriminant = qb * qb - qa * qc;
    // The capsule lies inside the endless cylinder, so a ray that misses the cylinder misses the
    // ends too.
    if (discriminant < 0)
        return std::nullopt;
    std::optional<float> distance;
    if (qa > 1e-9f) {
        const float t = (-qb - std::sqrt(discriminant)) / qa;
        // Position along the axis scaled by its squared length: 0 is at a, axisSquared at b.
        const float share = offsetAlong + t * along;
        if (share > 0 && share < axisSquared)
            distance = t;
    }
    // Otherwise the round end nearer to where the ray meets the axis.
    if (!distance) {
        // A ray parallel to the axis has no single crossing, so its origin picks the end. With a
        // equal to b this picks a, and the capsule is a sphere.
        const float t0 = qa > 1e-9f ? (-qb - std::sqrt(discriminant)) / qa : 0;
        const Vec3 end = offsetAlong + t0 * along <= 0 ? a : b;
        const Vec3 fromEnd = ray.origin - end;
        const float eb = dot(ray.direction, fromEnd);
        const float ec = dot(fromEnd, fromEnd) - radius * radius;
        const float endDiscriminant = eb * eb - ec;
        if (endDiscriminant < 0)
            return std::nullopt;
        distance = -eb - std::sqrt(endDiscriminant);
    }
    // Only the nearer root is tried, so a ray that starts inside gets no hit.
    if (*distance < 0)
        return std::nullopt;
    const Vec3 point = ray.origin + ray.direction * *distance - a;
    const float share = std::clamp(dot(point, axis) / std::max(axisSquared, 1e-9f), 0.0f, 1.0f);
    return Hit{*distance, normalised(point - axis * share)};
}

// The axis must have unit length, because radius is added unscaled.
Span Capsule::span(Vec3 axis) const
{
    const float pa = dot(a, axis);
    const float pb = dot(b, axis);
    return {std::min(pa, pb) - radius, std::max(pa, pb) + radius};
}
