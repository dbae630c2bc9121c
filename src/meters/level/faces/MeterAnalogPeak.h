#pragma once

#include <array>

#include "meters/level/faces/NeedleMeter.h"

namespace sorvex {

using PeakNeedles = std::array<PeakNeedle, 2>;

// A needle that follows the smoothed peak, and a thin one that holds it.
class TMeterAnalogPeak final : public NeedleMeter<TAnalogPeakMeterProperty, PeakNeedles> {
public:
    explicit TMeterAnalogPeak(MeterSetup setup) : NeedleMeter(std::move(setup), L"APFSize({})") {}

private:
    void ApplyFace() override;
    void DrawChannel(const Channel& channel, PeakNeedles& needles, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    void DrawNeedles(const Channel& channel, const PeakNeedles& needles) const;

    NeedleColors holdColors_{};
};

}  // namespace sorvex
