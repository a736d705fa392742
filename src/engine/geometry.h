#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace omb {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An area of a room, of the screen or of the display. Its right and bottom edges lie outside it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Vec2 corner() const { return {x, y}; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// A rectangle of whole pixels. Boxes that are flush do not overlap, and an empty box overlaps nothing.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool overlaps(Box other) const {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    friend constexpr bool operator==(Box, Box) = default;
};

/// The pixel that a coordinate lies on. Halves go up, and any number, however wild, gives a safe int.
inline int roundPixel(double value) {
    constexpr double farthest = 1 << 28;
    return static_cast<int>(value > -farthest ? std::floor(std::min(value, farthest) + 0.5) : -farthest);
}

inline double distance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The largest rectangle of the shape of `inner` that fits in the middle of `outer`.
constexpr Rect fitInside(Size inner, Size outer) {
    const double scale = std::min(1.0 * outer.width / inner.width, 1.0 * outer.height / inner.height);
    const double width = inner.width * scale;
    const double height = inner.height * scale;
    return {(outer.width - width) / 2, (outer.height - height) / 2, width, height};
}

/// The point that lies in `to` as `point` lies in `from`.
constexpr Vec2 mapPoint(Vec2 point, Rect from, Rect to) {
    return {to.x + (point.x - from.x) * to.width / from.width,
            to.y + (point.y - from.y) * to.height / from.height};
}

constexpr Rect areaOf(Size size) {
    return {0, 0, 1.0 * size.width, 1.0 * size.height};
}

}  // namespace omb
