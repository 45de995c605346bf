#pragma once
// Whole-pixel rectangle (textures, read-backs, dirty regions). Origin and y
// direction are those of whoever uses it; textures use bottom-left.
#include <algorithm>

namespace engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w_, int h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }

    // Smallest rectangle holding both (an empty side is ignored).
    static RectInt Union(const RectInt& a, const RectInt& b) {
        if (a.empty()) return b;
        if (b.empty()) return a;
        int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        int x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static RectInt Intersect(const RectInt& a, const RectInt& b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
