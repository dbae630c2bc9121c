/*
 * Turns a level, a time or a number from an information text into the angle of the picture.
 * Measure reduces the chosen quantity to a part of the swing and scales it by the two corners,
 * except for the tilt link, whose angle comes ready from shared values. ApplyProperty must run
 * after a change of settings, since the full scale, the shared names and the information format
 * are worked out there.
 */
#include "meters/other/picture/PictureRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/MediaInformation.h"
#include "foundation/Playback.h"
#include "foundation/SorvexInformation.h"
#include "platform/NumberText.h"

namespace sorvex {

void PictureRotation::ApplyProperty() {
    constexpr Extended kFullSwingVU = 4;
    // Decibels to a linear level: with 0 VU at -20 dBFS the exponent is (-20 + 4) / 20 = -0.8, so
    // the full scale is about 0.158 of kFullScaleLevel.
    vuFullScale_ = kFullScaleLevel * std::pow(10.0L, (settings_.GetDBFSAt0VU() + kFullSwingVU) / 20);
    sineName_ = L"VTS:S" + settings_.GetCorrespondVUTiltScale();
    cosineName_ = L"VTS:C" + settings_.GetCorrespondVUTiltScale();
    information_ = TInformationManager(settings_.GetInfoString());
}

Turn PictureRotation::Measure(const TLevels& levels) {
    if (settings_.GetResolveType() == ResolveType::VUTilt) return Tilt();
    const std::optional<Extended> swing = Swing(levels);
    return swing ? Turn::ByDegrees(settings_.GetBeginCorner() + *swing * settings_.GetSwingCorner()) : Turn();
}

// A missing or unreadable value counts as sine 0 or cosine 1, which together give 0 degrees. atan2
// looks at both signs and so covers the full circle: sine 1 with cosine 0 gives 90.
Turn PictureRotation::Tilt() const {
    const Extended sine = ParseNumber(TSorvexInformation::GetSharedValue(sineName_)).value_or(0);
    const Extended cosine = ParseNumber(TSorvexInformation::GetSharedValue(cosineName_)).value_or(1);
    return Turn::ByDegrees(std::atan2(sine, cosine) * 180 / std::numbers::pi_v<Extended>);
}

std::optional<Extended> PictureRotation::Swing(const TLevels& levels) {
    const auto channel =
        static_cast<int>(KnownOr(settings_.GetChannel(), RotationChannel::Both, RotationChannel::Both));
    const VUSensitivity speed = KnownOr(settings_.GetVUSensitivity(), VUSensitivity::Low, VUSensitivity::Normal);
    switch (settings_.GetResolveType()) {
        case ResolveType::Manual: return 0;
        case ResolveType::Peak: return levels.Linear[channel].PeakAverage / kFullScaleLevel;
        case ResolveType::VU:
            // An RMS above the full scale is held at 1, so the needle position can't go past the
            // swing.
            return EnsureRangeFloat(levels.Linear[channel].RMS[speed], 0, vuFullScale_) / vuFullScale_;
        // Dividing by 256 keeps the swing just below 1: a byte of 255 gives about 0.996.
        case ResolveType::Frequency: return SpectrumByte(*levels.TimedLevelPtr, channel) / 256;
        case ResolveType::ElapsedTime:
        case ResolveType::RemainingTime: return TimeSwing();
        case ResolveType::Information: return InformationSwing();
        default: return std::nullopt;
    }
}

std::optional<Extended> PictureRotation::TimeSwing() const {
    if (!Playback::HasMedia()) return std::nullopt;
    const double duration = Playback::Duration();
    // A length of 0 can't be divided by; the picture then stands at the begin corner, not upright
    // as it does without media.
    if (duration <= 0) return 0;
    const double elapsed = Playback::Position() / duration;
    // At 90 of 120 seconds the elapsed part is 0.75 and the remaining part 0.25. A position past
    // the end leaves 0 remaining.
    return settings_.GetResolveType() == ResolveType::ElapsedTime ? elapsed : std::max(1 - elapsed, 0.0);
}

std::optional<Extended> PictureRotation::InformationSwing() {
    const Extended begin = settings_.GetInfoValueRangeBegin();
    const Extended end = settings_.GetInfoValueRangeEnd();
    information_.GetPageText(0, text_);
    const std::optional<Extended> value = ParseNumber(text_);
    if (!value || begin == end) return std::nullopt;
    // In a range from 0 to 200, a value of 50 gives 0.25 and one of 300 gives 1.
    return (std::min(std::max(*value, begin), end) - begin) / (end - begin);
}

// A frequency above the spectrum is silent.
Extended PictureRotation::SpectrumByte(const TimedLevel& block, int channel) const {
    constexpr int kFirstBand = 3;
    // The stored bins start at band 3. If a band were 20 Hz wide, 100 Hz would fall in band 5 and
    // so in bin 2; frequencies below the first band use bin 0.
    const int bin = std::max(SafeTrunc(settings_.GetFrequency() / SpectrumBinWidth()) - kFirstBand, 0);
    if (bin >= kSampleCount) return 0;
    if (channel != kCombined) return block.frequency[channel][bin];
    return (block.frequency[kLeft][bin] + block.frequency[kRight][bin]) / 2.0L;
}

}  // namespace sorvex
