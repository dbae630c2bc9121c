#pragma once

#include <array>
#include <string>

#include "foundation/LevelScale.h"
#include "foundation/VUSensitivity.h"
#include "platform/PlayerInterfaces.h"

namespace sorvex {

// Indexes of TLevels' channels. The first two are also those of the player's block.
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
inline constexpr int kCombined = 2;

// On the level scale, 0..128.
struct TChannelLevels {
    int Peak = 0;
    Extended PeakAverage = 0;  // of the last three held peaks
    PerSensitivity<Extended> RMS;
};

struct TChannelLevelsDB {
    Extended PeakDB = 0;
    Extended PeakAverageDB = 0;
    PerSensitivity<Extended> RMSDB;
};

// What the meters draw from. The combined channel has the larger peaks and the mean RMS values of the two.
struct TLevels {
    const TimedLevel* TimedLevelPtr = nullptr;  // valid during the frame only
    std::array<TChannelLevels, 3> Linear;
    std::array<TChannelLevelsDB, 3> DB;
    PerSensitivity<Extended> BalanceDB;  // left minus right

    bool IsStopped() const { return TimedLevelPtr->state == PlayState::Stopped; }
    bool IsPaused() const { return TimedLevelPtr->state == PlayState::Paused; }
    bool IsPlaying() const { return TimedLevelPtr->state == PlayState::Playing; }
};

// The library's levels record, written once per frame.
class TLevelsData {
public:
    static TLevels& GetLevels();

    // With two decimals, or "-" for silence.
    static std::wstring GetPeakDBText(int channel);
    static std::wstring GetVUDBText(int channel, VUSensitivity sensitivity);
};

}  // namespace sorvex
