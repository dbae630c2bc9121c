#pragma once

#include <algorithm>

#include "platform/Geometry.h"

namespace sorvex::ui {

// Hands out an area strip by strip from its edges. No strip is larger than what is left.
class Dock {
public:
    explicit Dock(const Rect& area) : rest_(area) {}

    Rect Left(int width) {
        const int left = std::exchange(rest_.left, rest_.left + Fit(width, rest_.Width()));
        return {left, rest_.top, rest_.left, rest_.bottom};
    }
    Rect Right(int width) {
        const int right = std::exchange(rest_.right, rest_.right - Fit(width, rest_.Width()));
        return {rest_.right, rest_.top, right, rest_.bottom};
    }
    Rect Top(int height) {
        const int top = std::exchange(rest_.top, rest_.top + Fit(height, rest_.Height()));
        return {rest_.left, top, rest_.right, rest_.top};
    }
    Rect Bottom(int height) {
        const int bottom = std::exchange(rest_.bottom, rest_.bottom - Fit(height, rest_.Height()));
        return {rest_.left, rest_.bottom, rest_.right, bottom};
    }
    const Rect& Rest() const { return rest_; }

private:
    static int Fit(int wanted, int room) { return std::max(std::min(wanted, room), 0); }

    Rect rest_;
};

// Narrowed by `x` on the left and the right, and by `y` at the top and the bottom.
constexpr Rect Narrowed(const Rect& rect, int x, int y = 0) {
    return {rect.left + x, rect.top + y, rect.right - x, rect.bottom - y};
}

constexpr Rect CenteredIn(const Rect& area, Size size) {
    return Rect::At({area.left + (area.Width() - size.width) / 2, area.top + (area.Height() - size.height) / 2}, size);
}

}  // namespace sorvex::ui
