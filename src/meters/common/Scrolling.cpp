/*
 * Shifts a plot's pixels sideways in place and decides in which frames a picture should move.
 * ScrollPlot leaves the freed columns for its caller to repaint.
 */
#include "meters/common/Scrolling.h"

#include <algorithm>

namespace sorvex {

Rect ScrollPlot(Bitmap& bitmap, const Rect& plot, ScrollDirection direction, int pixels) {
    if (plot.IsEmpty() || pixels <= 0) return {};
    // With the whole width as the distance the shifts move nothing, and the entire plot is
    // returned as free.
    pixels = std::min(pixels, plot.Width());
    const bool leftward = direction == ScrollDirection::RightToLeft;
    const PixelView view = bitmap.Pixels();
    for (int y = plot.top; y < plot.bottom; ++y) {
        const auto row = view.Row(y, plot);
        if (leftward) {
            std::shift_left(row.begin(), row.end(), pixels);
        } else {
            std::shift_right(row.begin(), row.end(), pixels);
        }
    }
    return Rect::At({leftward ? plot.right - pixels : plot.left, plot.top}, {pixels, plot.Height()});
}

bool StampStepper::StepIsDue(const TLevels& levels) {
    // The player may draw more often than it delivers sound; that must not make the picture stutter.
    constexpr int kToleratedRepeats = 2;
    const bool repeated = levels.IsPlaying() && lastStamp_ == levels.TimedLevelPtr->timeStamp;
    lastStamp_ = levels.TimedLevelPtr->timeStamp;
    // With an unchanged stamp the count runs 0, 1, 2, 3 and then stays at 3, so two repeats still
    // step and later ones wait for a new stamp.
    repeatCount_ = repeated ? std::min(repeatCount_, kToleratedRepeats) + 1 : 0;
    return levels.IsPlaying() && repeatCount_ <= kToleratedRepeats;
}

}  // namespace sorvex
