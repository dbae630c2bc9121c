#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/Numbers.h"

namespace sorvex {

// A level is a sample's distance from the zero line: 0..128, where 128 is 0 dB.
inline constexpr int kFullScaleLevel = 128;
inline constexpr Extended kSilenceDB = -1000;

// The dB value of each whole level, to three decimals; entry 0 is -999.9.
const std::array<Extended, kFullScaleLevel + 1>& DecibelTable();

Extended LevelToDecibel(Extended level);
// The smallest level that reaches `db`: 1..128, or 129 above 0 dB.
int DecibelToLevel(Extended db);

// Byte i scaled by 17/16.
inline constexpr auto Scale17Over16Table = [] {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(std::min(255, (i * 17 + 8) / 16));
    return table;
}();

// A spectrum byte spans 80 dB.
inline constexpr Extended kSpectrumStepsPerDB = 255.0L / 80;

// Hold times and the like are stored in units of one frame at 30 frames a second.
inline constexpr int kHoldTimeUnitMs = 33;

inline constexpr int kLowestFrequency = 60;
inline constexpr int kHighestFrequency = 48000;

// In hertz. The low end need not lie below the high one.
struct FrequencyRange {
    std::uint16_t low = kLowestFrequency;
    std::uint16_t high = kHighestFrequency;

    friend bool operator==(FrequencyRange, FrequencyRange) = default;
};

constexpr FrequencyRange MakeFrequencyRange(int low, int high) {
    const auto limit = [](int f) {
        return static_cast<std::uint16_t>(std::clamp(f, kLowestFrequency, kHighestFrequency));
    };
    return {limit(low), limit(high)};
}

}  // namespace sorvex
