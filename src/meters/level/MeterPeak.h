#pragma once

#include <array>

#include "meters/common/PeakHold.h"
#include "meters/common/StandardMeter.h"
#include "meters/level/PeakLayout.h"
#include "meters/level/PeakMeterProperty.h"

namespace sorvex {

struct PeakRenderData {
    TPeakLayout layout;
    std::array<SegmentHold, 2> holds;  // one for each bar
};

// A bar of 14 segments that light up to the frame's peak, with a peak hold and dB labels.
class TMeterPeak final : public StandardMeter<TPeakMeterProperty, PeakRenderData> {
public:
    using StandardMeter::StandardMeter;

    Size AdjustSize(Size requested) const override;
    bool IsVertical() const { return Settings().GetAppearance() == Appearance::Vertical; }

private:
    struct SegmentColors {
        Color lit;
        Color unlit;
        Color label;
    };

    void ApplyProperty() override;
    void LayOutChannel(const Channel& channel, PeakRenderData& data) override;
    void DrawChannel(const Channel& channel, PeakRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    Size GetMinSize() const override { return Oriented(StandardMeter::GetMinSize()); }
    Size GetMaxSize() const override { return Oriented(StandardMeter::GetMaxSize()); }
    FrameOption GetFrameOption() const override { return FrameOption::Tight; }
    std::unique_ptr<TMeterDisplayPosition> CreateDisplayPosition() const override;

    // The stored size limits are those of the horizontal style.
    Size Oriented(Size size) const { return IsVertical() ? size.Transposed() : size; }
    ChannelMode ModeOfBar(int positionIndex, int bar) const;

    std::array<SegmentColors, kPeakSegmentCount> colors_{};
};

}  // namespace sorvex
