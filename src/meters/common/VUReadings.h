#pragma once

// The VU scale of the face meters: linear in the level, and ending at +4 VU. `zeroVU` is the dBFS that reads 0 VU.

#include <span>

#include "foundation/LevelScale.h"

namespace sorvex {

// Within -40..40 dB.
Extended LimitZeroVU(Extended zeroVU);

// Silence stays kSilenceDB.
constexpr Extended DecibelToVU(Extended db, Extended zeroVU) {
    return db == kSilenceDB ? db : db - zeroVU;
}

// The level of +4 VU.
Extended VUFullScale(Extended zeroVU);
// How far along the scale a level lies: 0..1.
Extended VUDeflection(Extended level, Extended fullScale);

// The reading from which each of a row of equal segments is lit. The first is lit by any sound.
void CalcVUSegmentLevels(std::span<Extended> levels, Extended zeroVU);
// The last of those segments that the reading reaches, or -1.
int FindVUSegment(std::span<const Extended> levels, Extended reading);

// A reading as a read-out shows it: cut off, not rounded.
struct ReadingDigits {
    explicit ReadingDigits(Extended reading);

    int sign;  // -1, 0 or 1; 0 when all digits are
    int tens;
    int units;
    int tenths;
};

}  // namespace sorvex
