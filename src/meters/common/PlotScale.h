#pragma once

#include <string>
#include <vector>

#include "engine/drawing/BitmapFont.h"

namespace sorvex {

// The scale around a plot, worked out but not painted. Where it leaves the plot no room, it is all empty.
struct PlotScale {
    struct Label {
        std::wstring text;
        Rect box;
        UINT alignment = DT_RIGHT;
    };

    Rect plot;
    std::vector<Line> marks;  // axes and ticks
    std::vector<Label> labels;
    std::vector<Line> grid;

    // The marks and the labels.
    void Paint(Canvas& canvas, const BitmapFont& font, Color color) const;
    void PaintGrid(Canvas& canvas, Color color) const;
};

// In pixels: the lengths of ticks, and what labels keep from their axis and from each other.
inline constexpr int kLongTick = 6;
inline constexpr int kShortTick = 4;
inline constexpr int kLabelToAxis = 7;
inline constexpr int kLabelGap = 5;

constexpr Line Across(int y, int fromX, int toX) {
    return {{fromX, y}, {toX, y}};
}
constexpr Line Upright(int x, int fromY, int toY) {
    return {{x, fromY}, {x, toY}};
}

// One pixel less at the top and at the bottom.
constexpr Rect InsetVertically(const Rect& rect) {
    return {rect.left, rect.top + 1, rect.right, rect.bottom - 1};
}

}  // namespace sorvex
