#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "meters/other/scales/ScaleScheme.h"
#include "platform/Bitmap.h"

namespace sorvex {

// How one kind's straight scale differs from the others'.
struct StraightScaleStyle {
    bool horizontal = false;  // larger values lie to the right instead of above
    std::wstring_view sample;
    std::wstring_view labelPattern;
    std::wstring_view wholeLabelPattern;
    std::wstring_view valuePattern;
};

// A scale that slides behind the middle of a rectangle, where a box shows the current value.
class StraightScale {
public:
    // At and below the floor, figures read "-".
    StraightScale(const ScaleMeterProperty& settings, const StraightScaleStyle& style, ScaleAlignment alignment,
                  const Rect& rect, double floor = std::numeric_limits<double>::lowest());

    void Paint(Bitmap& canvas, Extended value, Color background) const;

private:
    // The lines that start at one side.
    struct Comb {
        int start;
        int longEnd;
        int shortEnd;
    };

    // A horizontal scale is laid out as a vertical one, and turned when it is drawn.
    template <class Shape>
    Shape Turned(const Shape& shape) const {
        return style_.horizontal ? shape.Transposed() : shape;
    }
    // The whole width, around a height.
    Rect Band(int y, int halfHeight) const {
        return Turned(Rect{rect_.left, y - halfHeight, rect_.right, y + halfHeight});
    }

    void LayOutCombs();
    void PaintLines(Canvas& canvas, Extended value) const;
    void PaintValue(Canvas& canvas, Extended value, Color background) const;

    const ScaleMeterProperty* settings_;
    StraightScaleStyle style_;
    ScaleAlignment alignment_;
    Rect rect_;
    double floor_;
    Graduation graduation_;
    ScaleFigures labels_;
    ScaleFigures figures_;
    std::vector<Comb> combs_;
};

}  // namespace sorvex
