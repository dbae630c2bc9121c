#pragma once

#include <array>
#include <cstdint>

#include "foundation/Levels.h"

namespace sorvex {

// How peaks are held and put into decibels.
enum class PeakRule {
    Player,   // for two further frames, and from the table
    Preview,  // for one further frame, and exactly
};

// Turns the player's waveforms, frame after frame, into levels.
class LevelAnalyzer {
public:
    explicit LevelAnalyzer(PeakRule rule = PeakRule::Player) : rule_(rule) {}

    void AnalyzeLevels(const TimedLevel& block, TLevels& levels);

private:
    // One channel's past.
    class TLevelHistory {
    public:
        TChannelLevels Advance(const ChannelBytes& waveform, PeakRule rule);

    private:
        static constexpr int kFrames = 121;

        Extended Rms(int frames) const;
        int Hold(int peak, PeakRule rule);

        std::array<std::int32_t, kFrames> energies_{};  // sums of squares, newest first
        int heldPeak_ = 0;
        int holdCount_ = 0;
        std::array<int, 3> lastPeaks_{};
    };

    PeakRule rule_;
    std::array<TLevelHistory, 2> history_;
};

}  // namespace sorvex
