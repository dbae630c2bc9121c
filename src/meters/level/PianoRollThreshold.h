#pragma once

// How a piano roll lets spectrum scopes know its threshold.

#include <string>

#include "foundation/aspects/ChannelAspect.h"
#include "platform/Text.h"

namespace sorvex {

// The shared value that holds the threshold, as a spectrum byte that may lie outside 0..255.
inline std::wstring ThresholdValueName(const std::wstring& setId, ChannelMode curve) {
    return Format(L"PRG:{}{}", setId, static_cast<int>(curve));
}

}  // namespace sorvex
