#pragma once

#include <array>

#include "meters/level/faces/DigitalVUMeterProperty.h"

namespace sorvex {

inline constexpr int kVUSegmentCount = 48;

// The afterglow of one display position's bar.
struct VUBarState {
    int lastSegment = 0;
    std::array<SegmentFade, kVUSegmentCount> fades;
};

// The bar of a digital VU face: 48 segments in three tones each, and the separators between them.
class DigitalVUBar {
public:
    DigitalVUBar() = default;
    DigitalVUBar(const TDigitalVUMeterProperty& settings, Color background);

    // -1 for silence.
    int FindSegment(Extended reading) const;
    // Once per frame.
    void Paint(TAnimationBmp& face, VUBarState& state, int top) const;

private:
    struct SegmentColors {
        std::array<Color, 3> tones;
        Color separator;
        Color unlit;
    };

    void PaintSeparators(TAnimationBmp& face, int top) const;

    std::array<Extended, kVUSegmentCount> levels_{};
    std::array<SegmentColors, kVUSegmentCount> colors_{};
    Color background_ = kBlack;
    int fadeoutTime_ = 0;
    bool cumulative_ = false;
    bool hasSeparators_ = false;
    bool keepsOuterSeparators_ = false;
};

// What an unlit segment or stroke of that colour shows.
Color UnlitSegmentColor(const TDigitalVUMeterProperty& settings, Color lit, Color background);

}  // namespace sorvex
