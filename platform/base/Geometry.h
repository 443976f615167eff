/*
 * Small value types for rays, planes, boxes and rectangles, with the tests that relate them. Boxes
 * are kept as centre and full size, and corners are worked out when needed.
 */
#pragma once

#include <array>

#include "platform/base/Math.h"

namespace kavrel {

struct Ray {
    Vector3 origin{};
    Vector3 direction = kForward;  ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = kUp;
    // Minus the dot product of the normal and any point on the plane: with the normal up, the
    // plane at height 2 has -2.
    float offset = 0;

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return Dot(normal, point) + offset; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center{};
    Vector3 size{};

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    // A default box is the point at the origin, which stays inside as points are included.
    void Include(Vector3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Matrix4& matrix) const {
        // Absolute axes add up the reach of each side: a quarter turn about z makes the size (4,
        // 2, 1) into (2, 4, 1).
        const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])),
                              glm::abs(Vector3(matrix[2])));
        return {Vector3(matrix * Vector4(center, 1)), reach * size};
    }
};

/// Six planes whose normals point inwards.
using Frustum = std::array<Plane, 6>;

inline bool Intersects(const Frustum& frustum, const Bounds& box) {
    for (const Plane& plane : frustum) {
        // Adds the box's reach along the normal to its centre's distance. Planes are tested one by
        // one, so a box outside near a corner can still pass.
        if (plane.DistanceTo(box.center) + 0.5f * Dot(glm::abs(plane.normal), box.size) < 0) return false;
    }
    return true;
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    // The far edges are outside, so adjoining rectangles do not share points.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace kavrel
