/*
 * Moves a circle by the changes of level and balance from frame to frame, and paints it with a
 * trail. Advance sends each change through its own ImpulseFollower and puts the resulting point at
 * the front of the trail. Both paint methods place the circle on that newest point, so Advance has
 * to run before them.
 */
#include "meters/other/scales/AccelerationCircle.h"

#include <algorithm>
#include <cmath>

#include "meters/other/scales/ScaleScheme.h"

namespace sorvex {
namespace {

int RadiusOf(int twentieths, Size room) {
    return SafeRound(std::max(2.0L, twentieths * (std::min(room.width, room.height) / 2) / 20.0L) - 1);
}

}  // namespace

Extended ImpulseFollower::Advance(Extended change, const Tuning& tuning) {
    constexpr Extended kCreep = 0.03L;
    impulse_ += tuning.gain * change;
    const Extended distance = std::fabs(impulse_ - offset_);
    if (distance > kCreep) {
        // With kLevel, a change of 2 dB gives an impulse of 6: the offset moves by 6 / 25 = 0.24
        // and the impulse then decays by 1.2 to 4.8. From a distance of 8 on, the step stays at
        // 0.32.
        const Extended step = distance > 1 ? std::min(distance, tuning.farthest) / tuning.divisor : kCreep;
        offset_ += std::copysign(step, impulse_ - offset_);
    } else {
        offset_ = impulse_;
    }
    const Extended decay = std::max(tuning.leastDecay, distance / 5);
    // The clamp stops the decay at zero, so the impulse never swings to the other side.
    impulse_ -= std::clamp(impulse_, -decay, decay);
    return offset_;
}

AccelerationCircle::AccelerationCircle(const TVUTiltScaleMeterProperty& settings, const Rect& rect)
    : settings_(&settings),
      rect_(rect),
      radius_(RadiusOf(LowSevenBits(settings.GetAccelerationCircleSize()), rect.Extent())) {}

void AccelerationCircle::Advance(Extended levelChange, Extended balanceChange) {
    const double range = settings_->GetUsedOneSideRange();
    const auto pixels = [range](Extended offset, int travel) {
        return SafeRound((range - offset) * travel / (2 * range));
    };
    std::shift_right(trail_.begin(), trail_.end(), 1);
    trail_[0] = {rect_.left + pixels(balance_.Advance(balanceChange, ImpulseFollower::kBalance), rect_.Width() / 2 * 2),
                 rect_.bottom - pixels(level_.Advance(levelChange, ImpulseFollower::kLevel), rect_.Height())};
    // Counts -1, 0, 1 and so on up to one more than the marker setting, and at most 11, the size
    // of the array. A lowered setting shortens the trail at once.
    trailPoints_ = std::min<int>({trailPoints_, LowSevenBits(settings_->GetAccelerationMarker()), kLongestTrail}) + 1;
}

void AccelerationCircle::PaintBody(Canvas& canvas, Color background) const {
    const Color grid = settings_->GetColor(ColorSlot::Grid);
    canvas.SetBrushColor(background);
    if (settings_->GetShowAcCircleConnectLine()) {
        canvas.SetPen({grid, 1, PenStyle::Dot});
        // The line comes before the disc, whose background fill hides the part inside the circle.
        canvas.DrawLine(rect_.Center(), trail_[0]);
    }
    canvas.SetPen({grid});
    canvas.Ellipse(Bounds());
    if (trailPoints_ > 1) canvas.Polyline(std::span(trail_).first(trailPoints_));
}

void AccelerationCircle::PaintOutline(Canvas& canvas) const {
    canvas.SetPen(MakeScalePen(*settings_, ColorSlot::Foreground));
    canvas.SetBrushClear();
    canvas.Ellipse(Bounds());
}

}  // namespace sorvex
