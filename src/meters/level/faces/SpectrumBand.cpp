/*
 * Turns a spectrum byte into a top row and a held peak row, frame by frame, and then tells the
 * colour of any row from the two. Follow has to run before ColorOfRow, which only reads the state.
 */
#include "meters/level/faces/SpectrumBand.h"

#include "foundation/LevelScale.h"

namespace sorvex {

// Converts the stored units to milliseconds once, so 25 units of 33 ms become 825.
BandRules::BandRules(const TSpectrumBarMeterProperty& settings)
    : lighting(KnownOr(settings.GetDisplayType(), SegmentLighting::Transparent)),
      holdType(KnownOr(settings.GetPeakHoldType(), SpectrumHoldType::Fading)),
      attenuation(settings.GetAttenuationSpeedAnalyze()),
      holdMs(settings.GetPeakHoldTime() * kHoldTimeUnitMs),
      holdFallMs(settings.GetAttenuationSpeedHold() * kHoldTimeUnitMs) {}

void SpectrumBand::Follow(int value, int rowCount, const BandRules& rules) {
    value = bar_.Follow(value, rules.attenuation);
    // With 20 rows, 128 gives 10.04 and so row 10, while 255 gives 20 and is capped to row 19. A
    // value of 1 rounds to row 0, so only 0 leaves the band dark.
    top_ = value == 0 ? kNoRow : std::min(SafeRound(Extended(rowCount) * value / 255), rowCount - 1);
    if (rules.holdType == SpectrumHoldType::None) return;

    holdLeftMs_ -= SafeTrunc(TFrameRateInfo::GetFrameInterval());
    // Equality matters too: it restarts the hold while the level stays at the peak, and it catches
    // an empty band, where both are -1, so held_ never falls below kNoRow.
    if (top_ >= held_) {
        held_ = top_;
        holdLeftMs_ = rules.holdMs;
    } else if (holdLeftMs_ <= 0) {
        const bool falls = rules.holdType == SpectrumHoldType::Falling;
        held_ = falls ? held_ - 1 : kNoRow;
        holdLeftMs_ = falls ? rules.holdFallMs : 0;
    }
}

Color SpectrumBand::ColorOfRow(int row, const LampColors& colors, const BandRules& rules) const {
    if (IsSegmentLit(rules.lighting, row, top_)) return colors.lit;
    if (row != held_) return colors.unlit;
    if (rules.holdType != SpectrumHoldType::Fading) return colors.lit;
    // The time left is the position in the gradient, so the peak starts lit and fades to unlit.
    // The cap keeps a fresh hold of 825 ms at step 824, the last one.
    return GetGradientColor(colors.unlit, colors.lit, rules.holdMs, std::min(holdLeftMs_, rules.holdMs - 1));
}

}  // namespace sorvex
