#pragma once

#include "meters/common/PeakHold.h"
#include "meters/common/StandardMeter.h"
#include "meters/other/bar/BarCaption.h"
#include "meters/other/bar/BarPictures.h"

namespace sorvex {

// The highest that a bar has stood lately. When the time is up the reading is dropped and the mark falls.
class BarHold {
public:
    // Once per frame.
    void Follow(const BarReading& reading, int litUnits, int fallUnits, std::uint8_t holdTime);
    void ForgetReading() { reading_ = {}; }

    const BarReading& Reading() const { return reading_; }
    int Units() const { return units_; }

private:
    HoldTimer timer_;
    BarReading reading_;
    int units_ = 0;
};

struct TFlexibleBarRenderData {
    BarGauge gauge;
    BarLayout layout;
    BarPictures pictures;
    BarCaption caption;
    BarHold hold;
};

// A filled or blocked bar for a peak, a VU value or the level of one frequency, with a text that the user writes.
class TMeterFlexibleBar final : public StandardMeter<TFlexibleBarMeterProperty, TFlexibleBarRenderData> {
public:
    using StandardMeter::StandardMeter;

private:
    void MediaChanged() override;
    void LayOutChannel(const Channel& channel, TFlexibleBarRenderData& data) override;
    void DrawChannel(const Channel& channel, TFlexibleBarRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;
};

}  // namespace sorvex
