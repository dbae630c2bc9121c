#pragma once

#include <windows.h>

#include <algorithm>

namespace sorvex {

struct Point {
    int x = 0;
    int y = 0;

    static constexpr Point From(POINT point) { return {static_cast<int>(point.x), static_cast<int>(point.y)}; }
    constexpr POINT Native() const { return {x, y}; }
    constexpr Point Transposed() const { return {y, x}; }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size Transposed() const { return {height, width}; }
    // With a margin added on all four sides.
    constexpr Size Inflated(int margin) const { return {width + 2 * margin, height + 2 * margin}; }

    friend constexpr bool operator==(Size, Size) = default;
};

enum class Edge { Left, Top, Right, Bottom };

constexpr bool IsLeftOrRight(Edge edge) {
    return edge == Edge::Left || edge == Edge::Right;
}

// The right and bottom edges lie outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    static constexpr Rect Of(Size size) { return At({}, size); }
    static constexpr Rect From(const RECT& r) {
        return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
                static_cast<int>(r.bottom)};
    }
    constexpr RECT Native() const { return {left, top, right, bottom}; }

    constexpr int operator[](Edge edge) const {
        return edge == Edge::Left ? left : edge == Edge::Top ? top : edge == Edge::Right ? right : bottom;
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr Rect Transposed() const { return {top, left, bottom, right}; }
    // All zero when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// As in GDI, the end point is not part of the line.
struct Line {
    Point from;
    Point to;
};

}  // namespace sorvex
