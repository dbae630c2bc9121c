#pragma once

// How the values of the scales move from frame to frame.

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/Levels.h"
#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

// Slows a value down: each frame it covers a part of the way to its target, whatever the frame rate.
struct SpeedRestriction {
    Extended divisorPerStrength;
    Extended farthest;  // a target farther away pulls no harder

    // At strength 0 that is the target itself.
    Extended Step(Extended shown, Extended target, std::uint8_t strength) const;
};

// 0 for what is within a hundredth of it, so that a slowed value comes to rest.
Extended SnapToZero(Extended db);

// The right channel's VU level minus the left's, in dB.
Extended ReadBalance(const TLevels& levels, const IPropVULevelSensitivity& settings);

// The value that a VU scale shows for one channel, in dB from 0 VU: processed, slowed, and kept above a floor.
class VUScaleValue {
public:
    // The averages last until the mode changes.
    void Configure(const LevelScaleMeterProperty& settings, int positionIndex);
    void ResetAverages();

    // Once per frame.
    Extended Follow(const TLevels& levels);

    Extended Unprocessed(const TLevels& levels) const { return LevelDB(levels) - zeroVU_; }
    Extended Silence() const { return kSilenceDB - zeroVU_; }
    double Floor() const;

private:
    Extended LevelDB(const TLevels& levels) const { return levels.DB[channel_].RMSDB[sensitivity_]; }
    Extended Process(const TLevels& levels);
    Extended RunningMean(const TLevels& levels);
    Extended ThreeSecondMean(const TLevels& levels);
    Extended Change(const TLevels& levels);

    std::optional<VUScaleMode> mode_;
    int channel_ = kLeft;
    VUSensitivity sensitivity_{};
    Extended zeroVU_ = 0;
    std::uint8_t restriction_ = 0;

    Extended shown_ = kSilenceDB;
    Extended runningMean_ = kSilenceDB;
    std::int64_t runningCount_ = 0;
    std::array<Extended, 500> history_{};  // newest first
};

}  // namespace sorvex
