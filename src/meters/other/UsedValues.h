#pragma once

// Stored values, as the meters of this folder use them.

#include "foundation/Levels.h"
#include "foundation/aspects/ChannelAspect.h"
#include "meters/common/LevelSource.h"

namespace sorvex {

// The choice that the low seven bits name, or the setting's default when they name none.
template <class Enum>
Enum UsedChoice(const Setting<Enum>& setting, Enum last) {
    return KnownOr(LowSevenBits(*setting), last, setting.Default());
}

constexpr VUSensitivity UsedSensitivity(VUSensitivity stored, VUSensitivity fallback) {
    return KnownOr(LowSevenBits(stored), VUSensitivity::Low, fallback);
}

constexpr Extended UsedDecibels(Extended stored, Extended fallback) {
    return WithinOr(stored, -1000, 1000, fallback);
}

}  // namespace sorvex
