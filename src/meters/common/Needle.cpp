/*
 * Places a needle's line, strokes it with an optional shadow, and moves a level and its hold value
 * from frame to frame. Follow changes only stored state; drawing takes a line that NeedleAt has
 * worked out.
 */
#include "meters/common/Needle.h"

#include <cmath>
#include <numbers>

namespace sorvex {

Line NeedleDial::NeedleAt(Extended deflection, Point origin) const {
    const Extended angle = (startAngle + sweepAngle * deflection) * std::numbers::pi_v<Extended> / 180;
    const auto reach = [this](Extended share) {
        return SafeRound(rounding == Rounding::HalfToEven ? std::nearbyint(length * share) : length * share);
    };
    const Point from = pivot + origin;
    return {from, from - Point{reach(std::cos(angle)), reach(std::sin(angle))}};
}

void DrawNeedle(Canvas& canvas, const Line& needle, const NeedleStyle& style) {
    if (style.shadowed) {
        constexpr Point kShadowOffset{1, 0};
        canvas.SetPen({NeedleShadowColor(style.color), style.width});
        canvas.DrawLine(needle.from + kShadowOffset, needle.to + kShadowOffset);
    }
    canvas.SetPen({style.color, style.width});
    canvas.DrawLine(needle.from, needle.to);
}

void PeakNeedle::Follow(Extended level, const Speeds& speeds, Rest rest) {
    const Extended ratio = TFrameRateInfo::GetFrameRateRatio();
    const Extended gap = level_ - level;
    // Each frame takes 10 / (ratio * fall) of the gap: at ratio 1 and fall 20, a needle at 100
    // with a level of 60 goes to 100 - 40 / 2 = 80. A product below 10 overshoots the level, and a
    // gap of 1 or less closes at once.
    if (gap > 1 && speeds.fall > 0) level = level_ - gap / (ratio * speeds.fall / 10);
    level_ = rest == Rest::Pinned ? std::max<Extended>(level, 0) : level;

    if (!timer_.Tick()) hold_ -= kFullScaleLevel / std::max<Extended>(1, speeds.holdFall * ratio);
    // While the hold needle rests on the level, its time restarts in every frame, so the countdown
    // begins when the level drops away.
    if (hold_ <= level_) {
        hold_ = level_;
        timer_.Start(speeds.holdTime);
    }
}

}  // namespace sorvex
