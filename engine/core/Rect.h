/*
 * Axis-aligned areas and boxes as plain values: Rect stores a minimum corner and size, Bounds a
 * centre and half size. They treat edges differently: Rect excludes its far edges and touching
 * rects do not overlap, while Bounds includes its faces and touching boxes intersect.
 */
#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Sizes should not be negative: corners are never reordered, so such a rect contains no point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    // Half-open, so rects side by side never share a point: x = 10 is outside a rect spanning 0 to
    // 10.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    bool operator==(const Rect&) const = default;
};

// Axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Bounds() = default;
    // Takes the full size: 4 along an axis is stored as an extent of 2.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows the box just enough, moving its centre: -1 to 1 with a point at 3 becomes -1 to 3,
    // centre 1, extent 2.
    void Encapsulate(Vector3 p) {
        Vector3 a = min(), b = max();
        a = {Mathf::Min(a.x, p.x), Mathf::Min(a.y, p.y), Mathf::Min(a.z, p.z)};
        b = {Mathf::Max(b.x, p.x), Mathf::Max(b.y, p.y), Mathf::Max(b.z, p.z)};
        center = (a + b) * 0.5f;
        extents = (b - a) * 0.5f;
    }
};

}  // namespace engine
