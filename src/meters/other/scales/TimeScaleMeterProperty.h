/*
 * Defines the settings of a time scale: the common scale settings plus a horizontal placement and
 * the choice between elapsed and remaining time. The level aspects are absent, since they come
 * with LevelScaleMeterProperty.
 */
#pragma once

#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

// Any stored value but Elapsed is the remaining time.
enum class TimeScaleType : std::uint8_t { Elapsed, Remaining };

class IPropPlayingTimeType2 : public virtual Aspect {
public:
    TimeScaleType GetPlayingTimeType() const { return *playingTimeType_; }
    void SetPlayingTimeType(TimeScaleType type) { playingTimeType_.Set(type); }

private:
    Setting<TimeScaleType> playingTimeType_{*this, L"PlayingTimeType", TimeScaleType::Elapsed};
};

class TTimeScaleMeterProperty final : public ScaleMeterProperty,
                                      public IPropScaleHorzAlignment,
                                      public IPropPlayingTimeType2 {
public:
    static constexpr wchar_t kKindName[] = L"TimeScale";

    // Gives the scale five units on either side of the current value instead of two; line length
    // and step keep the defaults of ScalePropertyInfo.
    TTimeScaleMeterProperty()
        : ScaleMeterProperty({.className = L"TTimeScaleMeterProperty", .kindName = kKindName, .oneSideRange = 5}) {}
};

}  // namespace sorvex
