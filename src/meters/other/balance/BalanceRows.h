#pragma once

#include <vector>

#include "meters/other/balance/BalanceView.h"
#include "meters/other/balance/SpectrumBalanceMeterProperty.h"

namespace sorvex {

// A row for each frequency, the lowest at the bottom, with a mark that stands off a centre line.
class BalanceRows final : public BalanceView {
public:
    BalanceRows(BalanceDisplayType type, const FrequencyAxis& axis, const Rect& rect);

    Rect Plot() const override { return rect_; }
    void PaintGrid(Canvas& canvas) const override;
    void PaintMarks(Bitmap& canvas, const BalanceReader& reader) const override;

private:
    int CenterX() const { return rect_.left + HalfWidthOf(rect_); }

    BalanceDisplayType type_;
    Rect rect_;
    std::vector<int> bins_;  // of the rows that the spectrum reaches
};

}  // namespace sorvex
