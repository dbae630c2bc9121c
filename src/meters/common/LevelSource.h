#pragma once

#include "foundation/Levels.h"
#include "foundation/aspects/ChannelAspect.h"

namespace sorvex {

// The channel of TLevels that a meter shows. `side` counts its display positions or its needles.
constexpr int LevelChannelOf(ChannelMode mode, int side) {
    switch (mode) {
        case ChannelMode::Right: return kRight;
        case ChannelMode::Combined:
        case ChannelMode::Higher: return kCombined;
        case ChannelMode::Mixed:
        case ChannelMode::Independent: return side == 0 ? kLeft : kRight;
        default: return kLeft;
    }
}

// The stored mode, or Left where the kind does not offer that.
inline ChannelMode OfferedChannelMode(const IPropChannel& settings) {
    return settings.GetSupportedChannels().Has(settings.GetChannel()) ? settings.GetChannel() : ChannelMode::Left;
}

}  // namespace sorvex
