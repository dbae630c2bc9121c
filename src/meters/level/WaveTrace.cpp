/*
 * Draws waves as polylines, either one frame across the plot or as a trace that goes on from the
 * frame before. Sweep and Roll keep the pixel position with its fraction and the last point
 * between calls, so that each frame's line joins the previous one.
 */
#include "meters/level/WaveTrace.h"

#include <span>

#include "meters/common/Scrolling.h"

namespace sorvex {
namespace {

// One frame's points, and the one carried over from the frame before.
class PointList {
public:
    void Add(Point point) { points_[count_++] = point; }
    void Clear() { count_ = 0; }
    bool IsEmpty() const { return count_ == 0; }
    Point Last() const { return points_[count_ - 1]; }

    void Draw(const WaveTarget& target) const {
        target.canvas.SetPen({target.pen});
        target.canvas.Polyline(std::span(points_).first(count_));
    }

private:
    std::array<Point, kSampleCount + 1> points_;
    std::size_t count_ = 0;
};

}  // namespace

void DrawWaveSnapshot(const WaveTarget& target, const WaveRows& rows) {
    PointList points;
    for (int i = 0; i < kSampleCount; ++i)
        points.Add({target.plot.left + target.plot.Width() * i / kSampleCount, rows[i]});
    points.Draw(target);
}

void WaveTrace::Sweep(const WaveTarget& target, const WaveRows& rows, Extended step) {
    const Rect& plot = target.plot;
    PointList points;
    if (lastPoint_) points.Add(*lastPoint_);
    int eraseFrom = lastPoint_ ? lastPoint_->x + 1 : plot.left;
    const auto overwrite = [&] {
        if (points.IsEmpty()) return;
        target.canvas.FillRect({eraseFrom, plot.top, points.Last().x + 1, plot.bottom}, target.background);
        points.Draw(target);
    };

    for (const int y : rows) {
        position_ += step;
        if (position_ >= plot.Width()) {
            // One subtraction is enough because a step is at most 1. The points so far are drawn
            // before the list is cleared, so no line runs back from the right edge to the left.
            position_ -= plot.Width();
            overwrite();
            points.Clear();
            eraseFrom = plot.left;
        }
        points.Add({plot.left + SafeTrunc(position_), y});
    }
    overwrite();
    lastPoint_ = points.Last();
}

void WaveTrace::Roll(const WaveTarget& target, const WaveRows& rows, Extended step) {
    const Rect& plot = target.plot;
    // Only the fraction carries over. With 57.6 pixels per frame and 0.5 left over, this frame
    // shifts by 58 and the next, starting from 0.1, by 57.
    position_ -= SafeTrunc(position_);
    const int shift = SafeTrunc(kSampleCount * step + position_);
    target.canvas.FillRect(ScrollPlot(target.canvas, plot, ScrollDirection::RightToLeft, shift), target.background);

    PointList points;
    if (lastPoint_) points.Add(*lastPoint_ - Point{shift, 0});
    const Extended start = position_;
    for (int i = 0; i < kSampleCount; ++i) {
        // Multiplied rather than summed, so that the last sample gets the same value as `shift`
        // was cut from and lands on plot.right - 1.
        position_ = (i + 1) * step + start;
        points.Add({plot.right - shift - 1 + SafeTrunc(position_), rows[i]});
    }
    // Points lie left of the plot when the shift reaches its width.
    target.canvas.IntersectClip(plot);
    points.Draw(target);
    lastPoint_ = points.Last();
}

}  // namespace sorvex
