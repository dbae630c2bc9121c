#pragma once

// What all scales are drawn with: their graduation, their pens and their figures.

#include <string_view>

#include "engine/drawing/BitmapFont.h"
#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

inline constexpr std::wstring_view kDecibelPattern = L"+#0.0;-#0.0;0";
inline constexpr std::wstring_view kWholeDecibelPattern = L"+#0;-#0;0";

// Where the lines of a scale lie. A line is known by its value in tenths of a unit.
class Graduation {
public:
    // The scale is `extent` pixels long and has the current value in its middle.
    Graduation(const ScaleMeterProperty& settings, int extent);

    // Lines at whole units are long and carry a label.
    static bool IsLong(int line) { return line % 10 == 0; }

    int Step() const { return step_; }
    // The line next to a value, toward zero.
    int LineNear(Extended value) const { return SafeTrunc(value * 10) / step_ * step_; }
    int HighestLine(Extended current) const { return LineNear(range_ + current); }
    int LowestLine(Extended current) const { return HighestLine(current) - SafeTrunc(2 * range_ * 10); }
    // In pixels from the scale's high end.
    int OffsetOf(int line, Extended current) const {
        return SafeRound((range_ + current - line / 10.0L) * pixelsPerUnit_);
    }

private:
    double range_;
    int step_;
    Extended pixelsPerUnit_;
};

// As wide as the scale lines.
Pen MakeScalePen(const ScaleMeterProperty& settings, ColorSlot slot, PenStyle style = PenStyle::Solid);

// Prints figures in the built-in font or in a system font.
class ScaleFigures {
public:
    // The sample is the widest text expected.
    ScaleFigures(Font font, Color color, std::wstring_view sample);

    // Half the sample's extent, rounded up.
    Size Half() const { return half_; }
    // The room for the sample around a point.
    Rect Around(Point center) const {
        return {center.x - half_.width, center.y - half_.height, center.x + half_.width, center.y + half_.height};
    }

    // Centred. Leaves the brush clear.
    void Print(Canvas& canvas, std::wstring_view text, const Rect& rect) const;

private:
    Font font_;
    const BitmapFont* builtIn_;
    Color color_;
    Size half_;
};

}  // namespace sorvex
