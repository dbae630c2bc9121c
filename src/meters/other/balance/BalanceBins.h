#pragma once

// Which spectrum bytes the rings and rows of a balance view show, and what they read there.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "meters/common/ChannelData.h"
#include "meters/common/FrequencyAxis.h"

namespace sorvex {

// Negative below the spectrum, and 1024 or more above it.
int UnlimitedBin(Extended frequency);

struct BalanceRing {
    Extended frequency;
    int firstBin;
    int lastBin;
};

// Spreads an axis over rings, from the innermost.
struct RingWalk {
    FrequencyAxis axis;
    int ringCount;
    // A limited range may give one bin to several rings. The whole spectrum spends no ring on a repeated bin,
    // and takes more steps instead.
    bool limited;

    // From step `firstStep`, with `previousBin` counting as already shown.
    std::vector<BalanceRing> From(int firstStep, int previousBin) const;
};

struct BalanceMark {
    double lean;  // from -1 (left only) to 1 (right only)
    Pixel color;
};

// Reads the marks of one frame's spectra.
struct BalanceReader {
    const StereoBytes& spectra;
    const std::array<Pixel, 256>& colors;  // by the louder channel's byte

    // Nothing for silence.
    std::optional<BalanceMark> At(int bin) const {
        const int left = spectra[kLeft][bin];
        const int right = spectra[kRight][bin];
        const int louder = std::max(left, right);
        if (louder == 0) return std::nullopt;
        return BalanceMark{static_cast<double>(right - left) / louder, colors[louder]};
    }
};

}  // namespace sorvex
