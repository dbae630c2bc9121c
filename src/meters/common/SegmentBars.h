#pragma once

// What the bars of segments on faces do alike.

#include <algorithm>
#include <cstdint>

#include "foundation/Colors.h"
#include "foundation/FrameRateInfo.h"

namespace sorvex {

enum class SegmentLighting : std::uint8_t {
    Simple,       // only the segment at the level
    Cumulative,   // all up to the level
    Transparent,  // none but the held one; for spectrum bars
};

constexpr bool IsSegmentLit(SegmentLighting lighting, int segment, int top) {
    return lighting == SegmentLighting::Simple ? segment == top
                                               : lighting == SegmentLighting::Cumulative && segment <= top;
}

enum class SpectrumHoldType : std::uint8_t {
    None,
    Fixed,
    Falling,
    Fading,
    Blinking,  // for custom faces; no menu offers it
};

struct LampColors {
    Color lit = kBlack;
    Color unlit = kBlack;

    Color When(bool on) const { return on ? lit : unlit; }
};

// The afterglow of one segment. It counts frames, not milliseconds.
class SegmentFade {
public:
    void Start(int fadeoutTime) { left_ = std::max(fadeoutTime - 1, 0); }
    void Tick() { left_ = std::max(left_ - 1, 0); }
    Color Shade(Color unlit, Color lit, int fadeoutTime) const {
        return GetGradientColor(unlit, lit, fadeoutTime, left_);
    }

private:
    int left_ = 0;
};

// A spectrum byte that rises at once and falls at a limited speed.
class FallingBar {
public:
    // Once per frame. A larger `attenuation` falls more slowly; 0, and 24 or more, do not hold the bar back.
    int Follow(int value, std::uint8_t attenuation) {
        constexpr int kSlowest = 24;
        if (attenuation == 0 || attenuation >= kSlowest) return value;
        value = std::max(value, floor_);
        floor_ = value - SafeCeil((kSlowest - attenuation) / TFrameRateInfo::GetFrameRateRatio());
        return value;
    }

private:
    int floor_ = 0;
};

}  // namespace sorvex
