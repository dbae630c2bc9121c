/*
 * Computes, frame by frame, the value that a level scale shows. Configure copies the settings into
 * the object, then Follow asks Process for a target, moves shown_ part of the way there and holds
 * it at or above the floor. The three-second mean and the change mode share history_, one holding
 * linear levels and the other decibels, so a mode change has to refill it.
 */
#include "meters/other/scales/ScaleMotion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/FrameRateInfo.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

constexpr SpeedRestriction kLevelRestriction{4.7L, 10};
constexpr double kFloorDBFS = -45;
// Where changes are measured, silence counts as this level.
constexpr Extended kQuietestDB = -96;
constexpr int kLongestLag = 99;

VUSensitivity SensitivityOf(const IPropVULevelSensitivity& settings) {
    return UsedSensitivity(settings.GetVUSensitivity(), settings.GetDefaultVUSensitivity());
}

}  // namespace

Extended SpeedRestriction::Step(Extended shown, Extended target, std::uint8_t strength) const {
    const int used = LowSevenBits(strength);
    // With divisor 4.7, strength 2, shown -20 and target 0, the distance of 20 is cut to 10 and
    // divided by 9.4, so the value rises by about 1.06. Strength 0 is handled first because it
    // would divide by zero.
    return used == 0 ? target : shown + std::clamp(target - shown, -farthest, farthest) / (used * divisorPerStrength);
}

Extended SnapToZero(Extended db) {
    return std::fabs(db) < 0.01L ? 0 : db;
}

Extended ReadBalance(const TLevels& levels, const IPropVULevelSensitivity& settings) {
    return -levels.BalanceDB[SensitivityOf(settings)];
}

void VUScaleValue::Configure(const LevelScaleMeterProperty& settings, int positionIndex) {
    channel_ = LevelChannelOf(settings.GetUsedChannel(), positionIndex);
    sensitivity_ = SensitivityOf(settings);
    zeroVU_ = UsedDecibels(settings.GetDBFSAt0VU(), kDefaultDBFSAt0VU);
    restriction_ = settings.GetRestrictionSpeed();

    const VUScaleMode mode = settings.GetUsedVUScaleMode();
    if (mode == mode_) return;
    // Only the first call sets a starting value. On later mode changes shown_ stays, so the
    // display glides on from where it was.
    if (!mode_) shown_ = mode == VUScaleMode::Change ? 0 : Silence();
    mode_ = mode;
    // Must follow the assignment of mode_, which decides what the history is filled with.
    ResetAverages();
}

void VUScaleValue::ResetAverages() {
    history_.fill(mode_ == VUScaleMode::Change ? kQuietestDB : 0);
    runningMean_ = kSilenceDB;
    runningCount_ = 0;
}

Extended VUScaleValue::Follow(const TLevels& levels) {
    // The floor is applied to the stored value too, so after a long silence the next rise starts
    // from the floor and not from far below it.
    shown_ = std::max<Extended>(kLevelRestriction.Step(shown_, Process(levels), restriction_), Floor());
    if (mode_ == VUScaleMode::Change) shown_ = SnapToZero(shown_);
    return shown_;
}

double VUScaleValue::Floor() const {
    // With 0 VU at -18 dBFS the floor is -45 + 18 = -27.
    return static_cast<double>(mode_ == VUScaleMode::Change ? kQuietestDB : kFloorDBFS - zeroVU_);
}

Extended VUScaleValue::Process(const TLevels& levels) {
    switch (mode_.value_or(VUScaleMode::Standard)) {
        case VUScaleMode::Average: return RunningMean(levels) - zeroVU_;
        case VUScaleMode::ThreeSecondAverage: return ThreeSecondMean(levels);
        case VUScaleMode::Change: return Change(levels);
        default: return Unprocessed(levels);
    }
}

// Silence is left out, and ends the mean only when the player has stopped.
Extended VUScaleValue::RunningMean(const TLevels& levels) {
    const Extended db = LevelDB(levels);
    if (db > kSilenceDB + 1) {
        // Updates the mean without keeping a sum: a fifth value of -10 after a mean of -20 gives
        // -20 + 10 / 5 = -18.
        runningMean_ = ++runningCount_ == 1 ? db : runningMean_ + (db - runningMean_) / runningCount_;
    } else if (levels.IsStopped()) {
        runningMean_ = kSilenceDB;
        runningCount_ = 0;
    }
    return runningMean_;
}

Extended VUScaleValue::ThreeSecondMean(const TLevels& levels) {
    std::shift_right(history_.begin(), history_.end(), 1);
    history_[0] = levels.Linear[channel_].RMS[sensitivity_];
    // At 60 frames per second this averages the newest 180 entries. The array's size caps the
    // count.
    const int count = std::clamp<int>(SafeTrunc(TFrameRateInfo::GetFrameRate() * 3), 0, history_.size());
    const Extended sum = std::accumulate(history_.begin(), history_.begin() + count, 0.0L);
    // A positive sum also implies a count above zero, so neither the division nor the logarithm
    // meets a zero.
    return sum > 0 ? 20 * std::log10(sum / count / kFullScaleLevel) - zeroVU_ : kSilenceDB;
}

Extended VUScaleValue::Change(const TLevels& levels) {
    const Extended responseSeconds = TSorvexInformation::VUResponseSpeed(sensitivity_) / 1000.0L;
    // A response of 300 ms at 60 frames per second gives a lag of 18 frames. A lag of 0 would
    // compare the newest level with itself.
    const int lag = std::clamp(SafeTrunc(TFrameRateInfo::GetFrameRate() * responseSeconds), 1, kLongestLag);
    std::shift_right(history_.begin(), history_.begin() + lag + 1, 1);
    history_[0] = std::max(LevelDB(levels), kQuietestDB);
    return history_[0] - history_[lag];
}

}  // namespace sorvex
