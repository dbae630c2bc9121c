#pragma once

#include <array>
#include <vector>

#include "meters/common/FrequencyRangeMeter.h"
#include "meters/common/Scrolling.h"
#include "meters/level/SpectrogramMeterProperty.h"

namespace sorvex {

struct SpectrogramRenderData {
    struct Row {
        int bin;
        double towardNext;  // 0..1: how far the row's frequency lies on the way to the next bin
    };

    Rect plot;
    std::vector<Row> rows;  // from the bottom up
    StampStepper stepper;
};

// A map of time and frequency that scrolls by one column for each new spectrum.
class TMeterSpectrogram final : public FrequencyRangeMeter<TSpectrogramMeterProperty, SpectrogramRenderData> {
public:
    using FrequencyRangeMeter::FrequencyRangeMeter;

private:
    void ApplyProperty() override;
    void LayOutChannel(const Channel& channel, SpectrogramRenderData& data) override;
    void MapBins(SpectrogramRenderData& data) override;
    void DrawChannel(const Channel& channel, SpectrogramRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    std::array<Pixel, 256> pixelOfByte_{};
};

}  // namespace sorvex
