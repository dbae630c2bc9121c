#pragma once

#include <array>

#include "meters/other/scales/VUTiltScaleMeterProperty.h"

namespace sorvex {

// One axis of the circle's motion: a change of the input gives an impulse, which dies away while the offset
// follows it. All in dB, and per frame.
class ImpulseFollower {
public:
    struct Tuning {
        Extended gain;
        Extended farthest;  // an impulse farther away pulls no harder
        Extended divisor;
        Extended leastDecay;
    };
    static constexpr Tuning kLevel{3, 8, 25, 1};
    static constexpr Tuning kBalance{4.5L, 6, 19, 0.5L};

    // Returns the offset.
    Extended Advance(Extended change, const Tuning& tuning);

private:
    Extended impulse_ = 0;
    Extended offset_ = 0;
};

// The circle that changes of level push up and down, and changes of balance sideways.
class AccelerationCircle {
public:
    AccelerationCircle(const TVUTiltScaleMeterProperty& settings, const Rect& rect);

    // Once per frame.
    void Advance(Extended levelChange, Extended balanceChange);

    // What lies beneath the scale: the line to the centre, the disc and the trail.
    void PaintBody(Canvas& canvas, Color background) const;
    void PaintOutline(Canvas& canvas) const;

private:
    static constexpr int kLongestTrail = 10;

    Rect Bounds() const { return Rect::At(trail_[0], {1, 1}).Inset(-radius_); }

    const TVUTiltScaleMeterProperty* settings_;
    Rect rect_;
    int radius_;
    ImpulseFollower level_;
    ImpulseFollower balance_;
    std::array<Point, kLongestTrail + 1> trail_{};  // the centres, newest first
    int trailPoints_ = -1;                          // the first frame draws none of them
};

}  // namespace sorvex
