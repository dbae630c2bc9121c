#pragma once

// What a channel mode makes of the two channels.

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/Levels.h"
#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"

namespace sorvex {

// A frame's two spectra, or its two waveforms.
using StereoBytes = std::array<ChannelBytes, 2>;

// The modes that the kinds which draw curves offer.
inline constexpr ChannelModes kCurveChannels{ChannelMode::Left, ChannelMode::Right, ChannelMode::Mixed,
                                             ChannelMode::Combined, ChannelMode::Independent};

// The mode of one curve of a display position. Where both channels are shown, each curve is Left or Right.
constexpr ChannelMode ModeOfCurve(ChannelMode mode, int positionIndex, int curve = 0) {
    if (mode != ChannelMode::Mixed && mode != ChannelMode::Independent) return mode;
    return positionIndex == 0 && curve == 0 ? ChannelMode::Left : ChannelMode::Right;
}

// The same for a kind that can draw only some modes; any other is Left.
constexpr ChannelMode ModeOfCurve(ChannelModes known, ChannelMode mode, int positionIndex, int curve = 0) {
    return known.Has(mode) ? ModeOfCurve(mode, positionIndex, curve) : ChannelMode::Left;
}

constexpr int CurveCount(ChannelMode mode) {
    return mode == ChannelMode::Mixed ? 2 : 1;
}

// The channel of the levels record that a curve of that mode shows.
constexpr int LevelsIndex(ChannelMode mode) {
    return mode == ChannelMode::Right ? kRight : mode == ChannelMode::Combined ? kCombined : kLeft;
}

// Byte `index` as a curve of that mode shows it.
constexpr std::uint8_t ChannelByte(const StereoBytes& bytes, ChannelMode mode, int index) {
    const std::uint8_t left = bytes[kLeft][index];
    const std::uint8_t right = bytes[kRight][index];
    switch (mode) {
        case ChannelMode::Right: return right;
        case ChannelMode::Combined: return static_cast<std::uint8_t>((left + right) / 2);
        case ChannelMode::Higher: return std::max(left, right);
        case ChannelMode::Difference: return static_cast<std::uint8_t>(std::max(left, right) - std::min(left, right));
        default: return left;
    }
}

// The right channel's colour is shifted only where it shares a position with the left.
inline Color RightChannelColor(const IPropHLSShiftSetting& shift, ChannelMode mode, Color left) {
    return mode == ChannelMode::Mixed ? shift.ShiftedColor(left) : ShiftColorHLS(left, 0, 0, 0);
}

}  // namespace sorvex
