#pragma once

// Needles: how they move and how they are drawn.

#include <cstdint>

#include "foundation/Colors.h"
#include "meters/common/PeakHold.h"
#include "platform/Canvas.h"

namespace sorvex {

enum class NeedleThickness : std::uint8_t { Thin, Normal, Thick };

// In pixels.
constexpr int NeedleWidth(NeedleThickness thickness) {
    return static_cast<int>(std::min(thickness, NeedleThickness::Thick)) + 1;
}

inline Color NeedleShadowColor(Color needle) {
    return GetGradientColor(needle, kBlack, 10, 3);
}

// Where a needle turns. 0 degrees points left of the pivot, and 90 up.
struct NeedleDial {
    enum class Rounding { HalfAwayFromZero, HalfToEven };

    Point pivot;
    int length = 0;
    int startAngle = 0;
    int sweepAngle = 0;
    Rounding rounding = Rounding::HalfAwayFromZero;

    // From the pivot to the tip, with the face at `origin`. A deflection of 1 is the whole sweep.
    Line NeedleAt(Extended deflection, Point origin) const;
};

struct NeedleStyle {
    Color color = kBlack;
    int width = 1;
    bool shadowed = true;
};

void DrawNeedle(Canvas& canvas, const Line& needle, const NeedleStyle& style);
inline void DrawHoldNeedle(Canvas& canvas, const Line& needle, Color color) {
    DrawNeedle(canvas, needle, {color, 1, false});
}

// A needle that rises at once and falls slowly, and the hold needle that it pushes ahead of itself.
class PeakNeedle {
public:
    // As they are stored: a larger speed falls more slowly.
    struct Speeds {
        std::uint8_t fall = 0;
        std::uint8_t holdFall = 0;
        std::uint8_t holdTime = 0;
    };
    // A needle that falls fast enough swings past its level, and so may pass the start of its scale.
    enum class Rest { Free, Pinned };

    // Once per frame, with a level of 0..128.
    void Follow(Extended level, const Speeds& speeds, Rest rest);

    Extended Deflection() const { return level_ / kFullScaleLevel; }
    Extended HoldDeflection() const { return hold_ / kFullScaleLevel; }
    bool IsHolding() const { return hold_ > level_; }

private:
    Extended level_ = 0;
    Extended hold_ = 0;
    HoldTimer timer_;
};

}  // namespace sorvex
