/*
 * Decides which part of a rectangle a point holds, and gives for that grip the edges to move and
 * the cursor to show.
 */
#include "engine/presets/design/Grip.h"

#include <array>

namespace sorvex {

std::optional<Grip> HitTestRect(const Rect& rect, Point point) {
    constexpr int kZone = 5;
    if (!rect.Contains(point)) return std::nullopt;
    // The zones at the edges are 5 pixels deep and overlap in small rectangles, where left beats
    // right. Up to a width or height of 11 they leave no Inside: between 0 and 11, x up to 5 is
    // left and x from 6 is right.
    const bool left = point.x <= rect.left + kZone;
    const bool top = point.y <= rect.top + kZone;
    const bool right = point.x >= rect.right - kZone;
    const bool bottom = point.y >= rect.bottom - kZone;
    if (left) return top ? Grip::TopLeft : bottom ? Grip::BottomLeft : Grip::Left;
    if (right) return bottom ? Grip::BottomRight : top ? Grip::TopRight : Grip::Right;
    return bottom ? Grip::Bottom : top ? Grip::Top : Grip::Inside;
}

std::span<const Edge> EdgesOf(Grip grip) {
    using enum Edge;
    // Static, because the returned spans point into these arrays. A grip with a single edge
    // borrows one end of a pair.
    static constexpr std::array kBottomLeft{Left, Bottom};
    static constexpr std::array kBottomRight{Right, Bottom};
    static constexpr std::array kTopRight{Top, Right};
    static constexpr std::array kTopLeft{Left, Top};
    switch (grip) {
        case Grip::Left: return std::span(kTopLeft).first(1);
        case Grip::Top: return std::span(kTopLeft).last(1);
        case Grip::Right: return std::span(kBottomRight).first(1);
        case Grip::Bottom: return std::span(kBottomRight).last(1);
        case Grip::BottomLeft: return kBottomLeft;
        case Grip::BottomRight: return kBottomRight;
        case Grip::TopRight: return kTopRight;
        case Grip::TopLeft: return kTopLeft;
        default: return {};
    }
}

HCURSOR DesignCursors(Grip grip) {
    // These are the system's shared cursors, which the caller must not destroy.
    switch (grip) {
        case Grip::Left:
        case Grip::Right: return LoadCursorW(nullptr, IDC_SIZEWE);
        case Grip::Top:
        case Grip::Bottom: return LoadCursorW(nullptr, IDC_SIZENS);
        case Grip::BottomLeft:
        case Grip::TopRight: return LoadCursorW(nullptr, IDC_SIZENESW);
        case Grip::BottomRight:
        case Grip::TopLeft: return LoadCursorW(nullptr, IDC_SIZENWSE);
        default: return LoadCursorW(nullptr, IDC_ARROW);
    }
}

}  // namespace sorvex
