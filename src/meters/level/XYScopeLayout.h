#pragma once

#include <cstdint>
#include <vector>

#include "meters/common/PlotScale.h"
#include "meters/level/XYScopeMeterProperty.h"

namespace sorvex {

struct XYScopeLayout {
    PlotScale scale;
    std::vector<Line> guides;  // dotted; only the rotated view has them
    bool rotated = false;
    Point center;
    Size span;  // of full-scale samples, before the rotation
    Size dot;
    int maxRadius = 1;  // where the colour scales end

    // Where a pair of samples lies from the centre, with y upward.
    Point OffsetOf(std::uint8_t left, std::uint8_t right) const;
    Point PixelAt(Point offset) const { return {center.x + offset.x, center.y - offset.y}; }
};

XYScopeLayout CalcXYScopeLayout(const TXYScopeMeterProperty& settings, const Rect& rect);

// The colour of whatever is drawn at that offset from the centre.
Color PointColor(const TXYScopeMeterProperty& settings, const XYScopeLayout& layout, Point offset);

}  // namespace sorvex
