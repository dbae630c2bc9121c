/*
 * Converts between levels and VU readings, finds the segment that a reading lights, and splits a
 * reading into digits. CalcVUSegmentLevels fills the thresholds that FindVUSegment searches.
 */
#include "meters/common/VUReadings.h"

#include <algorithm>
#include <cmath>

#include "foundation/aspects/LevelAspects.h"

namespace sorvex {

Extended LimitZeroVU(Extended zeroVU) {
    return std::isnan(zeroVU) ? kDefaultDBFSAt0VU : EnsureRangeFloat(zeroVU, -40, 40);
}

Extended VUFullScale(Extended zeroVU) {
    // A zeroVU of -20 puts +4 VU at -16 dB, which is about 0.158 of kFullScaleLevel.
    return kFullScaleLevel * std::pow(10.0L, (zeroVU + 4) / 20);
}

Extended VUDeflection(Extended level, Extended fullScale) {
    return level <= 0 ? 0 : level >= fullScale ? 1 : level / fullScale;
}

void CalcVUSegmentLevels(std::span<Extended> levels, Extended zeroVU) {
    constexpr Extended kAnySound = -999;
    const Extended step = std::trunc(VUFullScale(zeroVU)) / Extended(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = i == 0 ? kAnySound : LevelToDecibel(Extended(i) * step) - zeroVU;
    }
}

int FindVUSegment(std::span<const Extended> levels, Extended reading) {
    // Searching from the top relies on thresholds that rise with the index; an empty span gives
    // -1.
    int segment = static_cast<int>(levels.size()) - 1;
    while (segment >= 0 && levels[segment] > reading) --segment;
    return segment;
}

// A reading of -12.34 gives sign -1 and the digits 1, 2 and 3; -0.04 gives sign 0. Hundreds are
// dropped.
ReadingDigits::ReadingDigits(Extended reading)
    : sign(std::clamp(SafeTrunc(reading * 10), -1, 1)),
      tens(SafeTrunc(std::abs(reading)) / 10 % 10),
      units(SafeTrunc(std::abs(reading)) % 10),
      tenths(SafeTrunc(std::abs(reading) * 10) % 10) {}

}  // namespace sorvex
