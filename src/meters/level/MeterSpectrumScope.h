#pragma once

#include <string>
#include <vector>

#include "meters/common/Emphasis.h"
#include "meters/common/FrequencyRangeMeter.h"
#include "meters/common/PeakHold.h"
#include "meters/common/PlotScale.h"
#include "meters/level/SpectrumScopeMeterProperty.h"

namespace sorvex {

struct SpectrumScopeRenderData {
    struct Column {
        int x;
        int bin;
    };
    struct Curve {
        ChannelMode mode;
        Color color;
        Color peakColor;
        std::wstring thresholdName;
        ChannelBytes peaks{};  // the held intensity of each bin
    };

    PlotScale scale;
    std::vector<Column> columns;  // those that get a point
    std::vector<Curve> curves;
    std::vector<Point> points;  // room for one polyline
    HoldTimer hold;
};

// The frame's spectrum as a curve, with a trace of its recent peaks and the threshold of a piano roll.
class TMeterSpectrumScope final : public FrequencyRangeMeter<TSpectrumScopeMeterProperty, SpectrumScopeRenderData> {
public:
    using FrequencyRangeMeter::FrequencyRangeMeter;

private:
    using Data = SpectrumScopeRenderData;

    void ApplyProperty() override;
    void MetersChanged() override;
    void LayOutChannel(const Channel& channel, Data& data) override;
    void MapBins(Data& data) override;
    void DrawChannel(const Channel& channel, Data& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;
    int RisingPixels(Point movement) const override { return -movement.x; }

    std::uint8_t GetHoldTime() const;
    Data::Curve MakeCurve(int positionIndex, int curve) const;
    void DrawThresholds(Bitmap& canvas, const Data& data) const;

    EmphasisTable emphasisTable_{};
    bool targetFound_ = false;
};

}  // namespace sorvex
