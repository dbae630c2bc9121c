/*
 * Turns frequencies into spectrum bins and spreads an axis over rings, each with the range of bins
 * it shows.
 */
#include "meters/other/balance/BalanceBins.h"

#include "foundation/MediaInformation.h"

namespace sorvex {

int UnlimitedBin(Extended frequency) {
    return SafeTrunc(frequency / SpectrumBinWidth()) - kFirstSpectrumBand;
}

std::vector<BalanceRing> RingWalk::From(int firstStep, int previousBin) const {
    // With more rings than bins the steps would grow without end.
    constexpr int kMostSteps = 16384;
    std::vector<BalanceRing> rings;
    for (int step = firstStep, steps = ringCount; step < steps && steps <= kMostSteps; ++step) {
        const Extended frequency = axis.FrequencyAt(step, axis.logarithmic ? steps : ringCount);
        const int bin = std::max(UnlimitedBin(frequency), 0);
        if (bin >= kSampleCount) break;
        if (!limited && bin == previousBin) {
            ++steps;
            continue;
        }
        // Without a limit a ring also takes the bins skipped since the last one: after bin 4, a
        // step that lands on bin 7 gives 5 to 7. With a limit it starts at the previous bin again,
        // here 4 to 7.
        rings.push_back({frequency, std::max(limited ? previousBin : previousBin + 1, 0), bin});
        previousBin = bin;
    }
    return rings;
}

}  // namespace sorvex
