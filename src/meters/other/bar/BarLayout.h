#pragma once

#include "meters/other/bar/FlexibleBarMeterProperty.h"

namespace sorvex {

// The geometry of one flexible bar, whose top left corner is (0, 0). It is lit in units: pixels when it is
// filled, else blocks.
class BarLayout {
public:
    BarLayout() = default;
    BarLayout(const TFlexibleBarMeterProperty& settings, int positionIndex, Size size);

    Size Extent() const { return size_; }
    BarDirection Direction() const { return direction_; }
    bool IsVertical() const { return direction_ >= BarDirection::BottomToTop; }
    bool HasBlocks() const { return hasBlocks_; }
    // A block and the gap behind it, in pixels.
    int Pitch() const { return pitch_; }
    int UnitCount() const { return (Length() + pitch_ - 1) / pitch_; }
    // The length of the hold mark, which is also how far it falls in a frame.
    int MarkUnits() const { return hasBlocks_ ? 1 : 2; }

    int LitUnits(Extended fraction) const;
    // The units from `begin` up to `end`, without the gap behind the last.
    Rect UnitsRect(int begin, int end) const { return Stretch(begin * pitch_, end * pitch_ - gap_); }
    Rect GapBehind(int unit) const { return Stretch((unit + 1) * pitch_ - gap_, (unit + 1) * pitch_); }

private:
    int Length() const { return IsVertical() ? size_.height : size_.width; }
    // In pixels from the edge at which the bar starts.
    Rect Stretch(int from, int to) const;

    Size size_;
    BarDirection direction_{};
    bool hasBlocks_ = false;
    int pitch_ = 1;
    int gap_ = 0;
};

}  // namespace sorvex
