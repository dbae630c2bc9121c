#pragma once

#include <array>
#include <vector>

#include "meters/level/PeakMeterProperty.h"

namespace sorvex {

// Where the parts of a Peak meter lie, counted from its top-left corner.
struct TPeakLayout {
    struct Bar {
        Rect caption;
        std::array<std::array<Rect, 2>, kPeakSegmentCount> segments;  // each is two blocks
    };

    Size size;
    std::vector<Bar> bars;          // two when both channels share the position
    std::vector<Rect> guideDashes;  // the dotted lines between two bars
    std::vector<Rect> labels;       // one for each segment, or none when they do not fit
    UINT labelAlignment = 0;        // DT_ flags
};

// The layout nearest to a requested size. Only the length along the bars counts; their thickness is given.
TPeakLayout CalcPeakLayout(const TPeakMeterProperty& settings, Size requested);

}  // namespace sorvex
