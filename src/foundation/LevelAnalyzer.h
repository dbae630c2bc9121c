#pragma once

#include <array>
#include <cstdint>

#include "foundation/Levels.h"

namespace sorvex {

// Turns the player's waveforms, frame after frame, into levels.
class LevelAnalyzer {
public:
    void AnalyzeLevels(const TimedLevel& block, TLevels& levels);

private:
    // One channel's past.
    class TLevelHistory {
    public:
        TChannelLevels Advance(const ChannelBytes& waveform);

    private:
        static constexpr int kFrames = 121;

        Extended Rms(int frames) const;
        int Hold(int peak);

        std::array<std::int32_t, kFrames> energies_{};  // sums of squares, newest first
        int heldPeak_ = 0;
        int holdCount_ = 0;
        std::array<int, 3> lastPeaks_{};
    };

    std::array<TLevelHistory, 2> history_;
};

}  // namespace sorvex
