#pragma once

#include "meters/level/faces/SpectrumBarMeterProperty.h"

namespace sorvex {

// How the bands move and light, as the settings have it.
struct BandRules {
    BandRules() = default;
    explicit BandRules(const TSpectrumBarMeterProperty& settings);

    SegmentLighting lighting{};
    SpectrumHoldType holdType{};
    std::uint8_t attenuation = 0;
    int holdMs = 0;
    int holdFallMs = 0;  // for each row
};

// One column of segments with its peak hold. Rows are counted from the bottom.
class SpectrumBand {
public:
    // Once per frame, with a spectrum byte.
    void Follow(int value, int rowCount, const BandRules& rules);
    Color ColorOfRow(int row, const LampColors& colors, const BandRules& rules) const;

private:
    static constexpr int kNoRow = -1;

    FallingBar bar_;
    int top_ = kNoRow;
    int held_ = kNoRow;
    int holdLeftMs_ = 0;
};

}  // namespace sorvex
