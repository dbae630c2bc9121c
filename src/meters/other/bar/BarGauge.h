#pragma once

#include "meters/other/bar/FlexibleBarMeterProperty.h"

namespace sorvex {

struct BarReading {
    Extended db = kSilenceDB;
    Extended fraction = 0;  // of the bar: 0..1
};

// Reads the level that one flexible bar shows.
class BarGauge {
public:
    BarGauge() = default;
    BarGauge(const TFlexibleBarMeterProperty& settings, int positionIndex);

    BarReading Read(const TLevels& levels) const;
    // Lower levels are not shown as numbers.
    Extended FloorDB() const;

private:
    // In the source's own units: a level or a spectrum byte.
    struct Sample {
        Extended value;
        Extended db;
    };

    Sample ReadLevel(const TLevels& levels) const;
    Sample ReadSpectrum(const TimedLevel& block) const;

    BarSource source_{};
    ChannelMode mode_{};
    VUSensitivity sensitivity_{};
    int frequency_ = 0;
    Extended low_ = 0;
    Extended high_ = 0;
};

}  // namespace sorvex
