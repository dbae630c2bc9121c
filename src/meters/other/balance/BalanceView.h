#pragma once

#include "meters/other/balance/BalanceBins.h"
#include "platform/Bitmap.h"

namespace sorvex {

// One type of the spectrum balance, laid out for a rectangle and an axis.
class BalanceView {
public:
    virtual ~BalanceView() = default;

    // The part that fades from frame to frame. Grid and marks keep inside it.
    virtual Rect Plot() const = 0;
    // With the canvas's pen and, where something is to be covered, its brush.
    virtual void PaintGrid(Canvas& canvas) const = 0;
    virtual void PaintMarks(Bitmap& canvas, const BalanceReader& reader) const = 0;

protected:
    // From the centre line to either side.
    static int HalfWidthOf(const Rect& rect) { return (rect.Width() - 3) / 2 + 1; }
};

}  // namespace sorvex
