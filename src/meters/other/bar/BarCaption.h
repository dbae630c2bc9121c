#pragma once

#include <string>
#include <string_view>

#include "meters/other/bar/BarGauge.h"

namespace sorvex {

// Replaces `text` by the pattern with its codes filled in: %D and %P are the current level in dB and per cent,
// %B and %R the held one, in either case, and %% is a percent sign. Any other code vanishes.
void ExpandBarPattern(std::wstring& text, std::wstring_view pattern, const BarReading& current, const BarReading& held,
                      Extended floorDB);

// The user's text on one flexible bar.
class BarCaption {
public:
    BarCaption() = default;
    BarCaption(const TFlexibleBarMeterProperty& settings, int positionIndex);

    void Paint(Canvas& canvas, const Rect& rect, const BarReading& current, const BarReading& held, Extended floorDB);

private:
    Point Place(Size extent, const Rect& rect) const;

    std::wstring pattern_;
    Font font_;
    UINT alignment_ = 0;  // DT_ flags
    Color color_ = kBlack;
    Color outline_ = kNoColor;
    std::wstring text_;  // kept for its capacity
};

}  // namespace sorvex
