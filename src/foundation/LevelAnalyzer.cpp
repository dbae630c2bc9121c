/*
 * Turns each waveform block into peak, averaged peak and RMS levels, linear and in decibels.
 * AnalyzeLevels advances a separate history per channel, converts the result and then derives the
 * combined channel from both. The histories count calls, not time, so it should be called once per
 * frame and in order.
 */
#include "foundation/LevelAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "foundation/FrameRateInfo.h"
#include "foundation/MediaInformation.h"

namespace sorvex {
namespace {

template <class T, std::size_t N>
void PushFront(std::array<T, N>& values, T newest) {
    std::shift_right(values.begin(), values.end(), 1);
    values.front() = newest;
}

TChannelLevelsDB ToDecibels(const TChannelLevels& linear, PeakRule rule) {
    // Peak 0 bypasses the table, whose entry 0 is -999.9, and so gets kSilenceDB, the value by
    // which silence is recognised.
    const bool fromTable = rule == PeakRule::Player && linear.Peak != 0;
    TChannelLevelsDB db{fromTable ? DecibelTable()[linear.Peak] : LevelToDecibel(linear.Peak),
                        LevelToDecibel(linear.PeakAverage)};
    for (const VUSensitivity k : kVUSensitivities) db.RMSDB[k] = LevelToDecibel(linear.RMS[k]);
    return db;
}

void CombineChannels(TLevels& levels) {
    auto& [left, right, both] = levels.Linear;
    auto& [leftDB, rightDB, bothDB] = levels.DB;
    both.Peak = std::max(left.Peak, right.Peak);
    both.PeakAverage = std::max(left.PeakAverage, right.PeakAverage);
    bothDB.PeakDB = std::max(leftDB.PeakDB, rightDB.PeakDB);
    bothDB.PeakAverageDB = std::max(leftDB.PeakAverageDB, rightDB.PeakAverageDB);
    for (const VUSensitivity k : kVUSensitivities) {
        both.RMS[k] = (left.RMS[k] + right.RMS[k]) / 2;
        // The mean of the decibel values, not the decibels of the mean: -10 and -20 give -15, with
        // a balance of 10.
        bothDB.RMSDB[k] = (leftDB.RMSDB[k] + rightDB.RMSDB[k]) / 2;
        levels.BalanceDB[k] = leftDB.RMSDB[k] - rightDB.RMSDB[k];
    }
}

}  // namespace

void LevelAnalyzer::AnalyzeLevels(const TimedLevel& block, TLevels& levels) {
    // Only the address is stored, so it is good for as long as the caller's block.
    levels.TimedLevelPtr = &block;
    for (const int channel : {kLeft, kRight}) {
        // With a single channel, the right side is fed the left waveform but keeps its own
        // history.
        const int source = channel < TMediaInformation::GetChannels() ? channel : kLeft;
        levels.Linear[channel] = history_[channel].Advance(block.waveform[source], rule_);
        levels.DB[channel] = ToDecibels(levels.Linear[channel], rule_);
    }
    CombineChannels(levels);
}

TChannelLevels LevelAnalyzer::TLevelHistory::Advance(const ChannelBytes& waveform, PeakRule rule) {
    TChannelLevels levels;
    std::int32_t energy = 0;
    for (const std::uint8_t sample : waveform) {
        const int distance = std::abs(sample - kFullScaleLevel);
        // A sample adds at most 128 * 128 = 16384. Rms sums over many frames and therefore uses 64
        // bits.
        energy += distance * distance;
        levels.Peak = std::max(levels.Peak, distance);
    }

    // Must come before Rms, which counts the newest frame in.
    PushFront(energies_, energy);
    for (const VUSensitivity k : kVUSensitivities) levels.RMS[k] = Rms(TFrameRateInfo::GetVUResponseFrames(k));

    PushFront(lastPeaks_, Hold(levels.Peak, rule));
    levels.PeakAverage = Extended(std::reduce(lastPeaks_.begin(), lastPeaks_.end())) / lastPeaks_.size();
    return levels;
}

Extended LevelAnalyzer::TLevelHistory::Rms(int frames) const {
    // Frames not yet seen count as silence, so RMS values climb while the history fills.
    frames = std::clamp(frames, 1, kFrames);
    const std::int64_t sum = std::accumulate(energies_.begin(), energies_.begin() + frames, std::int64_t{0});
    return std::sqrt(Extended(sum) / (frames * kSampleCount));
}

int LevelAnalyzer::TLevelHistory::Hold(int peak, PeakRule rule) {
    // heldPeak_ is simply the previous frame's own peak here.
    if (rule == PeakRule::Preview) return std::max(std::exchange(heldPeak_, peak), peak);
    // Peaks of 50, 10, 10, 10 come out as 50, 50, 50, 10.
    if (heldPeak_ < peak || holdCount_ == 0) {
        heldPeak_ = peak;
        holdCount_ = 2;
    } else {
        --holdCount_;
    }
    return heldPeak_;
}

}  // namespace sorvex
