#pragma once

// The contrast curves of spectra and waveforms. Emphasis lowers the level that reaches full scale, and sharpness
// is the power by which lower levels fall off. Both are limited to their ranges here.

#include <array>
#include <cstdint>

namespace sorvex {

inline constexpr int kMaxEmphasis = 10;
inline constexpr int kMinSharpness = 1;
inline constexpr int kMaxSharpness = 5;

using EmphasisTable = std::array<std::uint8_t, 256>;

// From a spectrum byte to an intensity of 0..255.
EmphasisTable MakeSpectrumEmphasisTable(int emphasis, int sharpness = kMinSharpness);
// From a waveform byte to another, about the zero line at 128.
EmphasisTable MakeWaveEmphasisTable(int emphasis, int sharpness = kMinSharpness);

// The same for the kinds that have no sharpness and follow an emphasis beyond its range.
EmphasisTable MakeSpectrumGainTable(std::uint8_t emphasis);
EmphasisTable MakeWaveGainTable(std::uint8_t emphasis);

}  // namespace sorvex
